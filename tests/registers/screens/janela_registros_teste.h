#pragma once

// The main window as the running program opens the registers: logged in on
// branch 01 of a fresh database, every register screen registered, 1366×738
// (a 1366×768 desktop less its panel), modal dialogs answered at once.
#include "access/menu/niveis_acesso_menu.h"
#include "access/sessao/sessao.h"
#include "core/conexao/credenciais_bde.h"
#include "core/interface/servicos_desktop.h"
#include "core/screens/dialogo_modal.h"
#include "core/sessao/tabela_acessos.h"
#include "core/sessao/valores_login.h"
#include "core/sessao/valores_sistema.h"
#include "registers/screens/registro_telas_registers.h"
#include "shell/menu/screens/menu_itens.h"
#include "shell/menu/screens/menu_prin.h"
#include "shell/menu/valores_menu.h"
#include "support/banco_teste.h"
#include "support/dialogos_roteirizados.h"

#include <QApplication>
#include <QDialog>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStringList>
#include <gtest/gtest.h>
#include <memory>

class JanelaRegistrosTeste : public TesteComBanco {
protected:
    static constexpr int kLarguraTela = 1366;
    static constexpr int kAlturaUtil = 738;

    // The menu items and form names the test's screens stand under: taken
    // off again when the test ends.
    JanelaRegistrosTeste(QStringList ItensMenu, QStringList Formularios = {})
        : itensMenu_(std::move(ItensMenu)), formularios_(std::move(Formularios))
    {
    }

    // The login values a test needs before the screens are registered.
    virtual void prepararLogin() {}

    void SetUp() override
    {
        banco.executar(QStringLiteral("update or insert into FILIAIS (CODEMPRESA, NOMEEMPRESA, ESTADO) values ('01', "
                                      "'MATRIZ', 'SP') matching (CODEMPRESA)"));
        servicosDesktop::definirEncerrador([](int) {});
        janela = std::make_unique<TMenuPrin>();
        janela->DbMovanta.SetParamValue(QStringLiteral("SERVER NAME"), banco.caminho());
        janela->DbMovanta.SetParamValue(QStringLiteral("USER NAME"), QStringLiteral("SYSDBA"));
        janela->DbMovanta.Open();
        PCopiaParametrosBDE(&janela->CnMovanta, &janela->DbMovanta);
        janela->CnMovanta.Open();
        ASSERT_TRUE(janela->FormCreate());
        ValoresLogin().CodigoSistema = QStringLiteral("KWF");
        prepararLogin();
        TSessao::getInstancia()->DefineFilial(QStringLiteral("01"));
        registrarTelasRegisters();
        janela->LoginRealizado = true;
        janela->setGeometry(0, 0, kLarguraTela, kAlturaUtil);
        janela->show();
        QApplication::processEvents();
        Registro<dialogoModal::Executor>::registrar([](QDialog& d) { return d.result(); });
    }
    void TearDown() override
    {
        for (const QString& item : itensMenu_)
            RemoverTelaMenu(item);
        for (const QString& form : formularios_)
            RemoverTelaForm(form);
        janela.reset();
        TNiveisAcessoMenu::EsquecerOrdemMenu();
        servicosDesktop::definirEncerrador({});
        Registro<dialogoModal::Executor>::registrar({});
        PLiberaTabelaAcessos();
        TSessao::destruirInstancia();
        ValoresLogin() = TValoresLogin();
        ValoresMenu() = TValoresMenu();
        ValoresSistema() = TValoresSistema();
    }

    // The child window holding a screen of that class, or nullptr.
    template <class Tela>
    Tela* aberta() const
    {
        Tela* achada = nullptr;
        int n = 0;
        for (QMdiSubWindow* sub : janela->AreaMdi()->subWindowList())
            if (auto* t = qobject_cast<Tela*>(sub->widget())) {
                achada = t;
                ++n;
            }
        return n == 1 ? achada : nullptr;
    }
    // The screen maximised in the main window: whether its fields fit.
    static bool cabe(QWidget& Tela, int AreaMdi)
    {
        auto* sub = qobject_cast<QMdiSubWindow*>(Tela.parentWidget());
        if (!sub)
            return false;
        sub->showMaximized();
        QApplication::processEvents();
        const int disponivel = AreaMdi - (sub->width() - Tela.width());
        return qMax(Tela.minimumSizeHint().width(), Tela.minimumWidth()) <= disponivel
               && Tela.minimumSizeHint().height() <= kAlturaUtil;
    }

    std::unique_ptr<TMenuPrin> janela;
    DialogosRoteirizados dialogos;

private:
    QStringList itensMenu_;
    QStringList formularios_;
};
