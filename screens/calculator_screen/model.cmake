# entry model target: calculator_screen_state
