#pragma once

#include "core/conexao/credenciais_bde.h"
#include "shell/menu/screens/menu_prin.h"
#include "support/banco_teste.h"

// Opens the main window's two connections on the test's database, as the
// login leaves them, and runs the window's creation; its answer (false: the
// creation refused). For the screens tests that walk the program's menu.
inline bool abrirJanelaPrincipal(TMenuPrin& Janela, const BancoDeTeste& Banco)
{
    Janela.DbMovanta.SetParamValue(QStringLiteral("SERVER NAME"), Banco.caminho());
    Janela.DbMovanta.SetParamValue(QStringLiteral("USER NAME"), QStringLiteral("SYSDBA"));
    Janela.DbMovanta.Open();
    PCopiaParametrosBDE(&Janela.CnMovanta, &Janela.DbMovanta);
    Janela.CnMovanta.Open();
    return Janela.FormCreate();
}
