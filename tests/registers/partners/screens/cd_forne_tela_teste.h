#pragma once

// What the supplier register's screen tests type and need: the rows a
// valid supplier refers to, and the typing of one through the widgets.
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
#include "registers/partners/screens/cd_forne.h"
#include "registers/screens/registro_telas_registers.h"
#include "shell/menu/screens/menu_itens.h"
#include "shell/menu/screens/menu_prin.h"
#include "shell/menu/valores_menu.h"
#include "support/banco_teste.h"
#include "support/tela_ativa.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QTest>
#include <functional>
#include <memory>

namespace cdForneTelaTeste {

// A state, a city of it, a supplier type, an accounting account, a cash
// account; CNPJ/CPF and state registration only warned about.
inline void referencias(BancoDeTeste& Banco)
{
    Banco.executar("UPDATE OR INSERT INTO ESTADOS (ESTADO, ALIQICM, ALIQICMSST) VALUES ('SP', 18, 0) "
                   "MATCHING (ESTADO)");
    Banco.executar("INSERT INTO CIDADES (CODCIDADE, CIDADE, ESTADO) VALUES ('00015', 'SAO PAULO', 'SP')");
    Banco.executar("INSERT INTO TIPOFOR (CODTIPO, DESCTIPO) VALUES ('001', 'INDUSTRIA')");
    Banco.executar("INSERT INTO CONTACT (CONTAREDU, CONTAANAL, DESCRICAO, ANALSINT) "
                   "VALUES (101, '2.1.01', 'FORNECEDORES', 'A')");
    Banco.executar("INSERT INTO PCONTAS (CONTACX, DESCRICAO, DC) VALUES ('1101001', 'COMPRAS', 'D')");
    Banco.executar("UPDATE PARACAD SET BLOQCGCINVFOR = 'N', BLOQIEINVFOR = 'N'");
    Banco.executar("UPDATE PARAFAT SET BLOQUEIACPFCGC = 0");
}

inline QLineEdit* edit(TFCdForne* Tela, const QString& Nome)
{
    return qobject_cast<QLineEdit*>(Tela->ControlesNomeados().Controle(Nome));
}

// Types into a field as the user does, after putting the focus there with
// the mouse (no Enter: its checks wait for OK).
inline void digitar(TFCdForne* Tela, const QString& Campo, const QString& Texto)
{
    QLineEdit* e = edit(Tela, Campo);
    e->setFocus();
    QApplication::processEvents();
    e->selectAll();
    QTest::keyClicks(e, Texto);
    QApplication::processEvents();
}

// Every field a legal-person supplier needs, but the number when SemNumero.
inline void digitarFornecedor(TFCdForne* Tela, const QString& Nome, bool SemNumero = false)
{
    digitar(Tela, QStringLiteral("CodTipoPes"), QStringLiteral("j"));
    digitar(Tela, QStringLiteral("CGCCPF"), QStringLiteral("11222333000181"));
    digitar(Tela, QStringLiteral("Nome"), Nome);
    digitar(Tela, QStringLiteral("NomeFantasia"), QStringLiteral("fantasia ") + Nome);
    digitar(Tela, QStringLiteral("Endereco"), QStringLiteral("rua das flores"));
    if (!SemNumero)
        digitar(Tela, QStringLiteral("Numero"), QStringLiteral("100"));
    digitar(Tela, QStringLiteral("Bairro"), QStringLiteral("centro"));
    digitar(Tela, QStringLiteral("Estado"), QStringLiteral("sp"));
    digitar(Tela, QStringLiteral("CodCidade"), QStringLiteral("15"));
    digitar(Tela, QStringLiteral("Cep"), QStringLiteral("01001000"));
    digitar(Tela, QStringLiteral("InscEst"), QStringLiteral("isento"));
    digitar(Tela, QStringLiteral("ContaRedu"), QStringLiteral("101"));
}

// The program's main window on a fresh database, logged in as ADMIN on
// branch 01 at level 3 of the supplier register, with the registers'
// screens registered; modal dialogs go to modal when a test sets it.
// Antes runs before the window is made (the rows a test needs first).
class JanelaCdForneTeste : public TesteComBanco {
protected:
    void SetUp() override
    {
        banco.executar("update or insert into FILIAIS (CODEMPRESA, NOMEEMPRESA, ESTADO) values ('01', 'MATRIZ', "
                         "'SP') matching (CODEMPRESA)");
        banco.executar("DELETE FROM PARAWEB");
        banco.executar("INSERT INTO PARAWEB (CLIENTESERVIDOR) VALUES ('SERVIDOR')");
        Antes();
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
        ValoresLogin().FilialLogada = QStringLiteral("01");
        TSessao::getInstancia()->DefineFilial(QStringLiteral("01"));
        TSessao::getInstancia()->DefineNivelAcesso(QStringLiteral("3"), QStringLiteral("FCdForne"));
        registrarTelasRegisters();
        janela->LoginRealizado = true;
        janela->setGeometry(0, 0, 1366, 738);
        mostrarAtiva(*janela);
        Registro<dialogoModal::Executor>::registrar([this](QDialog& d) {
            if (modal)
                modal(d);
            return d.result();
        });
    }
    void TearDown() override
    {
        janela.reset();
        RemoverTelaMenu(QStringLiteral("Fornec"));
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
    virtual void Antes() {}

    // The window the menu item "Fornecedores" opens; nullptr when none.
    TFCdForne* abrir()
    {
        QAction* acao = janela->AcaoMenu(QStringLiteral("Fornec"));
        if (!acao)
            return nullptr;
        acao->setEnabled(true);
        acao->trigger();
        QApplication::processEvents();
        auto* tela = qobject_cast<TFCdForne*>(janela->TelaAberta(QStringLiteral("Fornec")));
        if (tela)
            QApplication::setActiveWindow(janela.get());
        return tela;
    }

    std::unique_ptr<TMenuPrin> janela;
    std::function<void(QDialog&)> modal;
};

}  // namespace cdForneTelaTeste
