#pragma once

// The program's main window logged in as ADMIN at branch 01, level 3 on the
// customer register, this machine the integration's server, and the
// register opened through its menu item as a user opens it.
#include "access/menu/niveis_acesso_menu.h"
#include "access/sessao/sessao.h"
#include "core/conexao/credenciais_bde.h"
#include "core/funcoes/registro.h"
#include "core/interface/servicos_desktop.h"
#include "core/screens/dialogo_modal.h"
#include "core/sessao/tabela_acessos.h"
#include "core/sessao/valores_login.h"
#include "core/sessao/valores_sistema.h"
#include "params/parametros_bo.h"
#include "registers/customers/screens/cad_clie.h"
#include "registers/screens/registro_telas_registers.h"
#include "shell/menu/screens/menu_itens.h"
#include "shell/menu/screens/menu_prin.h"
#include "shell/menu/valores_menu.h"
#include "support/banco_teste.h"
#include "support/dialogos_roteirizados.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <gtest/gtest.h>
#include <memory>

class JanelaCadClieTeste : public TesteComBanco {
protected:
    void SetUp() override
    {
        banco.executar(QStringLiteral("update or insert into FILIAIS (CODEMPRESA, NOMEEMPRESA, ESTADO) values ('01', "
                                      "'MATRIZ', 'SP') matching (CODEMPRESA)"));
        // This machine is the integration's server: customers are kept here.
        banco.executar(QStringLiteral("DELETE FROM PARAWEB"));
        banco.executar(QStringLiteral("INSERT INTO PARAWEB (CLIENTESERVIDOR) VALUES ('SERVIDOR')"));
        prepararBanco();
        servicosDesktop::definirEncerrador([](int) {});
        janela = std::make_unique<TMenuPrin>();
        janela->DbMovanta.SetParamValue(QStringLiteral("SERVER NAME"), banco.caminho());
        janela->DbMovanta.SetParamValue(QStringLiteral("USER NAME"), QStringLiteral("SYSDBA"));
        janela->DbMovanta.Open();
        PCopiaParametrosBDE(&janela->CnMovanta, &janela->DbMovanta);
        janela->CnMovanta.Open();
        ASSERT_TRUE(janela->FormCreate());
        ValoresLogin().CodigoSistema = QStringLiteral("KWF");
        ValoresLogin().UsuarioLogado = QStringLiteral("ADMIN");
        prepararLogin();
        TSessao::getInstancia()->DefineFilial(QStringLiteral("01"));
        TSessao::getInstancia()->DefineNivelAcesso(QStringLiteral("3"), QStringLiteral("FCadClie"));
        registrarTelasRegisters();
        janela->LoginRealizado = true;
        janela->setGeometry(0, 0, 1366, 738);
        janela->show();
        QApplication::processEvents();
        Registro<dialogoModal::Executor>::registrar([](QDialog& d) { return d.result(); });
    }
    void TearDown() override
    {
        janela.reset();
        RemoverTelaMenu(QStringLiteral("Clientes"));
        TParametrosBO::destruirInstancia();
        TNiveisAcessoMenu::EsquecerOrdemMenu();
        servicosDesktop::definirEncerrador({});
        Registro<dialogoModal::Executor>::registrar({});
        PLiberaTabelaAcessos();
        TSessao::destruirInstancia();
        ValoresLogin() = TValoresLogin();
        ValoresMenu() = TValoresMenu();
        ValoresSistema() = TValoresSistema();
    }
    // What a test adds to the database before the window opens, and to the
    // login before the session is set.
    virtual void prepararBanco() {}
    virtual void prepararLogin() {}

    // The register opened by its menu item (the administrator's login
    // enables every item).
    TFCadClie* abrir()
    {
        QAction* acao = janela->AcaoMenu(QStringLiteral("Clientes"));
        if (!acao)
            return nullptr;
        acao->setEnabled(true);
        acao->trigger();
        QApplication::processEvents();
        return qobject_cast<TFCadClie*>(janela->TelaAberta(QStringLiteral("Clientes")));
    }

    std::unique_ptr<TMenuPrin> janela;
    DialogosRoteirizados dialogos;
};
