/*
 * Builds the proposal page, where the operator enters a proposed value for the order and accepts
 * or refuses it. Named controls are created row by row, the release controls are hidden, and then
 * the events are connected. The value and the Ok and Cancelar buttons lead to the proposal topic,
 * while the release button leads to the releases topic.
 */
#include "core/screens/controles_nomeados.h"
#include "core/screens/num_edit.h"
#include "sales/closing/liberacoes_pdv_enc.h"
#include "sales/closing/proposta_pdv_enc.h"
#include "sales/closing/screens/f_pdv_enc.h"
#include "sales/closing/screens/paginas_pdv_enc.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>

using namespace Qt::Literals::StringLiterals;

namespace {
TNumEdit* propostaValor(QWidget* Dono, int Casas = 2)
{
    auto* e = new TNumEdit(Dono);
    e->SetDecimals(Casas);
    e->SetShowSeparator(true);
    return e;
}
}  // namespace

QWidget* paginasPDVEnc::Proposta(TFPDVEnc& Tela)
{
    TControlesNomeados& c = Tela.Controles();
    auto* p = new QWidget;
    p->setObjectName(u"TabProposta"_s);
    auto* col = new QVBoxLayout(p);
    {
        TLinhaControles l(p, c, col);
        // junta returns the control it has just placed, so setEnabled affects that box alone.
        // VlrProposta is the one amount left open for typing.
        l.rotulo(u"Valor Pedido"_s).junta(propostaValor(p), u"VlrPedido"_s, 110)->setEnabled(false);
        l.rotulo(u"Valor Proposta"_s).junta(propostaValor(p), u"VlrProposta"_s, 110);
    }
    {
        TLinhaControles l(p, c, col);
        l.rotulo(u"Valor Diferença"_s).junta(propostaValor(p), u"VlrDiferencaP"_s, 110)->setEnabled(false);
        l.rotulo(u"Desconto(%)"_s).junta(propostaValor(p), u"PercDescontoP"_s, 80)->setEnabled(false);
    }
    {
        TLinhaControles l(p, c, col);
        // These labels get names so that their text can be replaced later through the registry.
        l.rotulo(u"."_s, u"LucroPedido"_s).rotulo(u"."_s, u"LucroP"_s);
    }
    {
        TLinhaControles l(p, c, col);
        l.rotulo(u"Senha de liberação"_s, u"lbSenhaProposta"_s).campo(u"SenhaProposta"_s, 90);
        l.botao(u"BtLibProposta"_s, u"Liberação"_s).rotulo({}, u"LbSenhaProp"_s);
    }
    col->addWidget(new QLabel(u"ATENÇÃO: Para aceitar a proposta clique OK"_s, p));
    col->addWidget(new QLabel(u"Para não aceitar a proposta clique Cancelar"_s, p));
    {
        TLinhaControles l(p, c, col);
        l.botao(u"brPropostaOk"_s, u"Ok"_s).botao(u"btCancelarProposta"_s, u"Cancelar"_s);
    }
    col->addStretch(1);

    auto* senha = static_cast<QLineEdit*>(c.Controle(u"SenhaProposta"_s));
    senha->setEchoMode(QLineEdit::Password);
    // setText moves the cursor to the end, so the position is saved and put back. Typing b between
    // A and C gives "AbC" with the cursor at 2; it becomes "ABC" with the cursor still at 2.
    // setText does not emit textEdited, so the handler does not call itself.
    QObject::connect(senha, &QLineEdit::textEdited, senha, [senha](const QString& Texto) {
        if (Texto != Texto.toUpper()) {
            const int cursor = senha->cursorPosition();
            senha->setText(Texto.toUpper());
            senha->setCursorPosition(cursor);
        }
    });
    // The four release controls start hidden as a group, and showing them is left to code outside
    // this function.
    for (const QString& n : {u"lbSenhaProposta"_s, u"SenhaProposta"_s, u"BtLibProposta"_s, u"LbSenhaProp"_s})
        c.Controle(n)->setVisible(false);

    // The engine is made after the screen's widgets: each handler finds it
    // when it runs.
    QObject::connect(static_cast<QLineEdit*>(c.Controle(u"VlrProposta"_s)), &QLineEdit::editingFinished, p,
                     [&Tela] { Tela.Protegido([&] { Tela.Motor().Proposta().VlrPropostaExit(); }); });
    // Takes a method of the proposal topic and applies it to the object found at click time. The
    // release button is connected separately because its method belongs to another class.
    const auto clique = [&](const QString& Nome, void (TPropostaPDVEnc::*Acao)()) {
        QObject::connect(static_cast<QPushButton*>(c.Controle(Nome)), &QPushButton::clicked, p,
                         [&Tela, Acao] { Tela.Protegido([&] { (Tela.Motor().Proposta().*Acao)(); }); });
    };
    clique(u"brPropostaOk"_s, &TPropostaPDVEnc::brPropostaOkClick);
    clique(u"btCancelarProposta"_s, &TPropostaPDVEnc::btCancelarPropostaClick);
    QObject::connect(static_cast<QPushButton*>(c.Controle(u"BtLibProposta"_s)), &QPushButton::clicked, p,
                     [&Tela] { Tela.Protegido([&] { Tela.Motor().Liberacoes().BtLibPropostaClick(); }); });
    // The caller must give the page a parent.
    return p;
}
