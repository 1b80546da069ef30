#!/usr/bin/env node
// quorvane-calc compiled to WebAssembly, under Node:
//   node quorvane-calc.mjs ACTION [OPTION]... FILE...
// The same options, output, errors and exit status as the native program.
import { createRequire } from 'node:module';

createRequire(import.meta.url)('./quorvane-calc.cjs');
