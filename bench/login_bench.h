#pragma once

// Branch "01" and user ADMIN logged in on 19/12/2026 for a benchmark, as the
// test fixtures log in; the session is registered while the object lives.
// Needs the tests folder among the include directories.

#include "access/sessao/sessao.h"
#include "core/sessao/valores_login.h"
#include "support/sessao_teste.h"

struct LoginBench {
    SessaoDeTeste sessao{QStringLiteral("01"), QStringLiteral("ADMIN")};

    LoginBench()
    {
        ValoresLogin().UsuarioLogado = QStringLiteral("ADMIN");
        ValoresLogin().FilialLogada = QStringLiteral("01");
        ValoresLogin().DataMovimento = QStringLiteral("19/12/2026");
        TSessao::get()->DefineFilial(QStringLiteral("01"));
        TSessao::get()->DefineUsuario(QStringLiteral("ADMIN"));
        Registro<ISessaoAtual>::registrar(&sessao);
    }
    ~LoginBench() { Registro<ISessaoAtual>::registrar(nullptr); }
    LoginBench(const LoginBench&) = delete;
    LoginBench& operator=(const LoginBench&) = delete;
};
