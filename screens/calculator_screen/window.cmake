# widget target: calculator_screen
