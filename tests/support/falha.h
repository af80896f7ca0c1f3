#pragma once

#include "core/funcoes/excecao.h"

#include <QString>
#include <exception>
#include <string>
#include <gtest/gtest.h>

// The message of the program's exception (a database error included) that
// `acao` raises; fails the test when none.
template <typename F>
QString falha(F acao)
{
    try {
        acao();
    } catch (const EMovanta& e) {
        return e.Message();
    }
    ADD_FAILURE() << "nenhuma exceção";
    return {};
}

// The message of whatever exception `acao` raises; empty when none.
template <typename F>
std::string mensagemDe(F acao)
{
    try {
        acao();
    } catch (const std::exception& e) {
        return e.what();
    }
    return {};
}
