#pragma once

#include "core/conexao/db_movanta.h"
#include "core/db/database.h"
#include "core/sessao/valores_login.h"
#include "support/banco_teste.h"
#include "support/dialogos_roteirizados.h"

// A test database that the shared routines also reach as the main window's
// database (DbMovanta), a logged-in session (user ADMIN, branch "01",
// movement date 10/03/2026, system "KWF") and scripted dialogs. Everything
// is put back when the test ends.
class TesteComDbMovanta : public TesteComBanco {
protected:
    void SetUp() override
    {
        bde.DatabaseName = QStringLiteral("DbMovanta");
        bde.AliasName = QStringLiteral("MOVANTA");
        bde.SetParamValue(QStringLiteral("SERVER NAME"), banco.caminho());
        bde.SetParamValue(QStringLiteral("USER NAME"), QStringLiteral("SYSDBA"));
        Registro<TDatabase>::registrar(&bde);
        ValoresLogin().UsuarioLogado = QStringLiteral("ADMIN");
        ValoresLogin().FilialLogada = QStringLiteral("01");
        ValoresLogin().DataMovimento = QStringLiteral("10/03/2026");
        ValoresLogin().CodigoSistema = QStringLiteral("KWF");
    }
    void TearDown() override
    {
        Registro<TDatabase>::registrar(nullptr);
        ValoresLogin() = TValoresLogin();
    }

    TDatabase bde;
    DialogosRoteirizados dialogos;
};
