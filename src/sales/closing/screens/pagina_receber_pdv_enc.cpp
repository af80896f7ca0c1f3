#include "core/screens/controles_nomeados.h"
#include "core/screens/num_edit.h"
#include "sales/closing/checagens_pdv_enc.h"
#include "sales/closing/contas_receber_pdv_enc.h"
#include "sales/closing/liberacoes_pdv_enc.h"
#include "sales/closing/screens/f_pdv_enc.h"
#include "sales/closing/screens/paginas_pdv_enc.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>

using namespace Qt::Literals::StringLiterals;

namespace {
// The focus entering and leaving the page's boxes, as the page's engine
// reacts to it. Made before the page's widgets, it goes before them when
// the screen is freed, so no focus change of the freeing reaches the
// engine.
class TFocoReceber : public QObject {
public:
    TFocoReceber(TFPDVEnc& Tela, QObject* Dono) : QObject(Dono), tela_(Tela) {}
    QWidget* valor = nullptr;
    QWidget* prazos = nullptr;
    QWidget* senha = nullptr;

protected:
    bool eventFilter(QObject* Objeto, QEvent* Evento) override
    {
        TFPDVEnc& t = tela_;
        if (Evento->type() == QEvent::FocusIn && Objeto == valor)
            t.Protegido([&t] { t.Motor().ContasReceber().ValorRecEnter(); });
        else if (Evento->type() == QEvent::FocusIn && Objeto == prazos)
            t.Protegido([&t] { t.Motor().ContasReceber().MostraPrazoEnter(); });
        else if (Evento->type() == QEvent::FocusOut && Objeto == prazos && t.SaiuComEnter())
            t.Protegido([&t] { t.Motor().ContasReceber().CodPrazoExit2(); });
        else if (Evento->type() == QEvent::FocusOut && Objeto == senha) {
            QWidget* proximo = QApplication::focusWidget();
            const QString nome = proximo ? proximo->objectName() : QString();
            t.Protegido([&t, nome] { t.Motor().ContasReceber().SenhaLibRecExit(nome); });
        }
        return false;
    }

private:
    TFPDVEnc& tela_;
};

void receberMaiusculas(QLineEdit* e)
{
    QObject::connect(e, &QLineEdit::textEdited, e, [e](const QString& Texto) {
        if (Texto != Texto.toUpper()) {
            const int cursor = e->cursorPosition();
            e->setText(Texto.toUpper());
            e->setCursorPosition(cursor);
        }
    });
}
}  // namespace

QWidget* paginasPDVEnc::Receber(TFPDVEnc& Tela)
{
    TControlesNomeados& c = Tela.Controles();
    auto* p = new QWidget;
    p->setObjectName(u"TabReceber"_s);
    auto* foco = new TFocoReceber(Tela, p);
    auto* col = new QVBoxLayout(p);
    {
        TLinhaControles l(p, c, col);
        l.rotulo(u"Cliente:"_s).campo(u"CodCliente"_s, 80).campo(u"MostraCliente"_s, 300);
    }
    {
        TLinhaControles l(p, c, col);
        l.rotulo(u"Prazo:"_s).campo(u"CodPrazo"_s, 50).lista(u"MostraPrazo"_s, 250, false);
    }
    {
        TLinhaControles l(p, c, col);
        l.rotulo(u"Tipo Docto:"_s, u"lbTipoDocto"_s).campo(u"TipoDocto"_s, 40).lista(u"MostraTipoDoc"_s, 250, false);
    }
    {
        TLinhaControles l(p, c, col);
        auto* valor = new TNumEdit(p);
        valor->SetDecimals(2);
        valor->SetShowSeparator(true);
        l.rotulo(u"Valor:"_s).junta(valor, u"ValorRec"_s, 110);
        l.campo(u"ContaCxa"_s, 60).campo(u"MostraContaCxa"_s, 200);
    }
    {
        TLinhaControles l(p, c, col);
        l.rotulo(u"Senha de liberação"_s, u"lbSenhaLibRec"_s).campo(u"SenhaLibRec"_s, 90);
        l.botao(u"BtLibRec"_s, u"Liberação"_s).rotulo({}, u"LbSenhaRec"_s);
    }
    {
        TLinhaControles l(p, c, col);
        l.rotulo(u"Caso a venda tenha acréscimo, favor informá-lo antes de gerar o Contas a Receber ou informe este "
                 u"valor com o acréscimo."_s,
                 u"Obs1"_s);
    }
    {
        TLinhaControles l(p, c, col);
        l.rotulo({}, u"Obs2"_s);
        l.rotulo(u"Atenção: O Tipo de Operação que o PDV está usando não gera contas a receber.                    O "
                 u"sistema só irá gerar contas a receber se este PDV for importado."_s,
                 u"Obs3"_s);
    }
    {
        TLinhaControles l(p, c, col);
        l.botao(u"BtOkRec"_s, u"Ok"_s).botao(u"BtCancRec"_s, u"Cancelar"_s).botao(u"BtParcelas"_s, u"&Inf. Parcelas"_s);
    }
    col->addStretch(1);

    static_cast<QLineEdit*>(c.Controle(u"CodCliente"_s))->setMaxLength(8);
    static_cast<QLineEdit*>(c.Controle(u"CodPrazo"_s))->setMaxLength(3);
    auto* tipo = static_cast<QLineEdit*>(c.Controle(u"TipoDocto"_s));
    tipo->setMaxLength(2);
    receberMaiusculas(tipo);
    auto* senha = static_cast<QLineEdit*>(c.Controle(u"SenhaLibRec"_s));
    senha->setMaxLength(8);
    senha->setEchoMode(QLineEdit::Password);
    receberMaiusculas(senha);
    // The notes wrap: on one line they would widen the page past the window.
    for (const QString& n : {u"Obs1"_s, u"Obs2"_s, u"Obs3"_s})
        static_cast<QLabel*>(c.Controle(n))->setWordWrap(true);
    c.Controle(u"MostraCliente"_s)->setEnabled(false);
    c.Controle(u"BtParcelas"_s)->setToolTip(u"Informar parcelas"_s);
    for (const QString& n : {u"ContaCxa"_s, u"MostraContaCxa"_s, u"Obs3"_s, u"lbSenhaLibRec"_s, u"SenhaLibRec"_s,
                             u"BtLibRec"_s, u"LbSenhaRec"_s})
        c.Controle(n)->setVisible(false);

    // The engine is made after the screen's widgets: each handler finds it
    // when it runs.
    const auto saida = [&](const QString& Nome, bool (TContasReceberPDVEnc::*Acao)()) {
        QObject::connect(static_cast<QLineEdit*>(c.Controle(Nome)), &QLineEdit::editingFinished, p,
                         [&Tela, Acao] { Tela.Protegido([&] { (void)(Tela.Motor().ContasReceber().*Acao)(); }); });
    };
    saida(u"CodCliente"_s, &TContasReceberPDVEnc::CodClienteExit);
    saida(u"CodPrazo"_s, &TContasReceberPDVEnc::CodPrazoExit);
    QObject::connect(static_cast<QLineEdit*>(c.Controle(u"TipoDocto"_s)), &QLineEdit::editingFinished, p,
                     [&Tela] { Tela.Protegido([&] { (void)Tela.Motor().Checagens().TipoDoctoExit(); }); });
    saida(u"ValorRec"_s, &TContasReceberPDVEnc::ValorRecExit);
    foco->valor = c.Controle(u"ValorRec"_s);
    foco->prazos = c.Controle(u"MostraPrazo"_s);
    foco->senha = c.Controle(u"SenhaLibRec"_s);
    for (QWidget* w : {foco->valor, foco->prazos, foco->senha})
        w->installEventFilter(foco);
    auto* prazos = static_cast<QComboBox*>(c.Controle(u"MostraPrazo"_s));
    QObject::connect(prazos, &QComboBox::activated, p, [&Tela, prazos](int Indice) {
        const QString codigo = prazos->itemData(Indice).toString();
        Tela.Protegido([&] { Tela.Motor().ContasReceber().MostraPrazoCloseUp(codigo); });
    });
    const auto mudanca = [&](const QString& Nome, void (TContasReceberPDVEnc::*Acao)()) {
        QObject::connect(static_cast<QLineEdit*>(c.Controle(Nome)), &QLineEdit::textEdited, p,
                         [&Tela, Acao] { Tela.Protegido([&] { (Tela.Motor().ContasReceber().*Acao)(); }); });
    };
    mudanca(u"CodPrazo"_s, &TContasReceberPDVEnc::CodPrazoChange);
    QObject::connect(static_cast<QLineEdit*>(c.Controle(u"TipoDocto"_s)), &QLineEdit::textEdited, p,
                     [&Tela] { Tela.Protegido([&] { Tela.Motor().Checagens().TipoDoctoChange(); }); });
    auto* tipos = static_cast<QComboBox*>(c.Controle(u"MostraTipoDoc"_s));
    QObject::connect(tipos, &QComboBox::activated, p, [&Tela] {
        Tela.Protegido([&] {
            Tela.Motor().Checagens().MostraTipoDocClick();
            Tela.Motor().Checagens().MostraTipoDocCloseUp();
        });
    });
    const auto clique = [&](const QString& Nome, void (TContasReceberPDVEnc::*Acao)()) {
        QObject::connect(static_cast<QPushButton*>(c.Controle(Nome)), &QPushButton::clicked, p,
                         [&Tela, Acao] { Tela.Protegido([&] { (Tela.Motor().ContasReceber().*Acao)(); }); });
    };
    clique(u"BtOkRec"_s, &TContasReceberPDVEnc::BtOkRecClick);
    clique(u"BtCancRec"_s, &TContasReceberPDVEnc::BtCancRecClick);
    clique(u"BtParcelas"_s, &TContasReceberPDVEnc::BtParcelasClick);
    QObject::connect(static_cast<QPushButton*>(c.Controle(u"BtLibRec"_s)), &QPushButton::clicked, p,
                     [&Tela] { Tela.Protegido([&] { Tela.Motor().Liberacoes().BtLibRecClick(); }); });
    return p;
}
