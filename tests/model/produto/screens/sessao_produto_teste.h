#pragma once

#include "access/sessao/sessao.h"
#include "core/screens/dialogo_modal.h"
#include "core/sessao/valores_login.h"
#include "support/banco_teste.h"

// The session of a product dialog's test: branch 01 logged while the object
// lives; the session, the login values and the dialog runner are undone when
// it goes. Declare it after the database.
class SessaoProdutoTeste {
public:
    SessaoProdutoTeste()
    {
        ValoresLogin().FilialLogada = QStringLiteral("01");
        TSessao::getInstancia()->DefineFilial(QStringLiteral("01"));
    }
    ~SessaoProdutoTeste()
    {
        Registro<dialogoModal::Executor>::registrar({});
        ValoresLogin() = TValoresLogin();
        TSessao::destruirInstancia();
    }
    SessaoProdutoTeste(const SessaoProdutoTeste&) = delete;
    SessaoProdutoTeste& operator=(const SessaoProdutoTeste&) = delete;

    // User MARIA logged as well, as the audit rows need.
    static void usuarioLogado(const BancoDeTeste& Banco)
    {
        Banco.executar("INSERT INTO CADUSUA (USUARIO, NOME, PRECOSAALTERAR) VALUES ('MARIA', 'MARIA', '')");
        ValoresLogin().UsuarioLogado = QStringLiteral("MARIA");
        TSessao::getInstancia()->DefineUsuario(QStringLiteral("MARIA"));
    }
};
