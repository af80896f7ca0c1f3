/*
 * Lets the user review and change the withheld rate, base and value of five taxes and returns the
 * result to the caller. InformarRetencoes gets a proposal from TRetencoesImpostosBO, Escreve puts
 * it in the fields, and on OK confirma reads them back with Le and has them checked. Within a tax,
 * either the rate or the value drives the other; eventFilter sets the two flags that say which,
 * and the signal handlers made in the constructor obey them.
 */
#include "invoicing/dialogs/taxes/screens/f_inf_ret_impostos.h"

#include "core/funcoes/message_util.h"
#include "core/rede/thread_data_analytics_rest.h"
#include "core/screens/dialogo_modal.h"
#include "core/screens/num_edit.h"
#include "invoicing/dialogs/taxes/retencoes_impostos_bo.h"
#include "model/impostos/motor/venda_nf.h"
#include "model/pedidos/parceiros/clientes/cliente.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

std::optional<TRetencoesimpostosprodutos> TFrmInfRetImpostos::InformarRetencoes(
    const std::optional<TRetencoesimpostosprodutos>& Retencoes, TVendaNF* Venda, const TCliente* Cliente,
    double ValorNota, double Reservado, double AliqIRRFCidade)
{
    (void)Reservado;
    // Without a sale or a customer there is nothing to propose from, so the caller gets its own
    // record back; cancelling the dialog has the same effect.
    if (!Venda || !Cliente)
        return Retencoes;
    // The sale's total goes to the dialog for the check in confirma, while ValorNota is only used
    // for the proposal.
    TFrmInfRetImpostos dialogo(Venda->TotalNF);
    dialogo.Escreve(TRetencoesImpostosBO::Propoe(Retencoes, *Cliente, Venda->GetTotalBasePIS(),
                                                 Venda->GetTotalBaseCOFINS(), ValorNota, AliqIRRFCidade));
    if (dialogoModal::executar(dialogo) != QDialog::Accepted)
        return Retencoes;
    return dialogo.Resultado();
}

TFrmInfRetImpostos::TFrmInfRetImpostos(double TotalNF, QWidget* Dono)
    : TDialogoTeclas(TDialogoTeclas::Enter | TDialogoTeclas::Esc, Dono), totalNF_(TotalNF)
{
    setObjectName(QStringLiteral("FrmInfRetImpostos"));
    setWindowTitle(QStringLiteral("Informa Valores de Retenção de Impostos"));
    setFixedSize(560, 300);
    auto* grupo = new QGroupBox(QStringLiteral("Impostos "), this);
    grupo->setGeometry(8, 8, 544, 210);
    // Ties each tax to its caption and to the suffix of its object names, giving for example
    // edtAliqIrrf and edtVlrCofins.
    const struct {
        TCamposImposto* campos;
        const char* nome;
        const char* sufixo;
    } tabela[] = {{&Irrf, "IRRF", "Irrf"}, {&Inss, "INSS", "Inss"}, {&Csll, "CSLL", "Csll"},
                  {&Pis, "PIS", "Pis"},    {&Cofins, "COFINS", "Cofins"}};
    int x = 8;
    for (const auto& t : tabela) {
        TCamposImposto& c = *t.campos;
        c.Nome = QString::fromLatin1(t.nome);
        auto* g = new QGroupBox(c.Nome, grupo);
        g->setGeometry(x, 20, 102, 180);
        int y = 20;
        // Adds a caption with its field 16 pixels below and moves y on by 50, so the three calls
        // start at 20, 70 and 120. The event filter is installed here because the driving flags
        // depend on seeing each key.
        auto edit = [&](const char* Rotulo, const char* Prefixo) {
            (new QLabel(QString::fromUtf8(Rotulo), g))->setGeometry(6, y, 90, 16);
            auto* e = new TNumEdit(g);
            e->setObjectName(QString::fromLatin1(Prefixo) + QString::fromLatin1(t.sufixo));
            e->SetDecimals(2);
            e->setToolTip(c.Nome);
            e->setGeometry(6, y + 16, 90, 21);
            e->installEventFilter(this);
            y += 50;
            return e;
        };
        c.Aliq = edit("Alíquota", "edtAliq");
        c.Base = edit("Base", "edtBase");
        c.Vlr = edit("Vlr. Retido", "edtVlr");
        // Boxes are 102 wide with a gap of 4, so they start at 8, 114, 220, 326 and 432 and the
        // last ends at 534, within the 544 of the outer group.
        x += 106;
    }
    (new QLabel(QStringLiteral("Total de retenções "), this))->setGeometry(300, 228, 120, 18);
    edtTotalRetencoes = new TNumEdit(this);
    edtTotalRetencoes->setObjectName(QStringLiteral("edtTotalRetencoes"));
    edtTotalRetencoes->setReadOnly(true);
    edtTotalRetencoes->setGeometry(420, 226, 130, 21);
    btnInformacao = new QToolButton(this);
    btnInformacao->setObjectName(QStringLiteral("btnInformacao"));
    btnInformacao->setText(QStringLiteral("?"));
    btnInformacao->setGeometry(8, 262, 28, 25);
    btnOk = new QPushButton(QStringLiteral("&Ok"), this);
    btnOk->setObjectName(QStringLiteral("btnOk"));
    btnCancelar = new QPushButton(QStringLiteral("C&ancelar"), this);
    btnCancelar->setObjectName(QStringLiteral("btnCancelar"));
    btnLimpar = new QPushButton(QStringLiteral("&Limpar"), this);
    btnLimpar->setObjectName(QStringLiteral("btnLimpar"));
    int xb = 290;
    for (QPushButton* b : {btnOk, btnCancelar, btnLimpar}) {
        // Keeps QDialog from pressing one of these buttons when Enter is typed in a field.
        b->setAutoDefault(false);
        b->setGeometry(xb, 262, 84, 25);
        xb += 88;
    }

    // Runs after the loop that creates the fields, since it connects to them. The captured
    // pointers refer to members of this dialog and stay valid as long as it lives.
    for (TCamposImposto* c : impostos()) {
        connect(c->Aliq, &QLineEdit::textChanged, this, [this, c] {
            // The flag breaks the loop between the fields: when the value drives, the rate
            // computed from it changes this text too, and recalculating here would overwrite what
            // the user typed.
            if (c->AliquotaDirige)
                c->Vlr->SetValue(TRetencoesImpostosBO::CalculaValor(c->Aliq->Value(), c->Base->Value()));
        });
        connect(c->Vlr, &QLineEdit::textChanged, this, &TFrmInfRetImpostos::atualizaTotal);
        // The rate is worked out when the value is finished, not at each digit, whereas the total
        // follows each change of the text.
        connect(c->Vlr, &QLineEdit::editingFinished, this, [c] {
            if (c->ValorDirige)
                c->Aliq->SetValue(TRetencoesImpostosBO::CalculaAliquota(c->Vlr->Value(), c->Base->Value()));
        });
        connect(c->Aliq, &QLineEdit::editingFinished, this, [c] {
            const QString recusa = TRetencoesImpostosBO::VerificaAliquota(c->Aliq->Value(), c->Nome);
            if (recusa.isEmpty())
                return;
            TMessageUtil::MostrarAlerta(recusa);
            // A refused rate is zeroed and gets the focus back; if the rate drives, the zero also
            // recalculates the withheld value.
            c->Aliq->SetValue(0);
            c->Aliq->setFocus();
        });
    }
    connect(btnInformacao, &QToolButton::clicked, this, [] {
        TMessageUtil::MostrarInformacao(
            QStringLiteral("As alíquotas e valores de impostos são apresentados e calculados com base no \"Cadastro "
                           "de Clientes\" e nas \"Configurações de Impostos\".\r")
            + QStringLiteral("Caso o cliente utilizado na nota fiscal tenha a opção \"Retém PIS/COFINS\" desmarcada "
                             "em seu cadastro, os campos \"Alíquota\" e \"Vlr. Retido\" serão zerados e podem ser "
                             "preenchidos manualmente.\r")
            + QStringLiteral("Se o cliente da nota fiscal for \"optante do simples nacional\", os campos \"Alíquota\" "
                             "e \"Vlr. Retido\" de CSLL e IRRF serão zerados e podem ser preenchidos manualmente.\r")
            + QStringLiteral("Se o cliente da nota fiscal for pessoa \"Física\", os campos \"Alíquota\" e \"Vlr. "
                             "Retido\" de IRRF serão zerados e podem ser preenchidos manualmente."));
    });
    connect(btnOk, &QPushButton::clicked, this, &TFrmInfRetImpostos::confirma);
    connect(btnCancelar, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnLimpar, &QPushButton::clicked, this, &TFrmInfRetImpostos::limpa);
    atualizaTotal();
}

QList<TFrmInfRetImpostos::TCamposImposto*> TFrmInfRetImpostos::impostos()
{
    // Pointers to the members themselves, so changes made through the list reach the dialog's own
    // fields and flags.
    return {&Irrf, &Inss, &Csll, &Pis, &Cofins};
}

void TFrmInfRetImpostos::Escreve(const TRetencoesimpostosprodutos& r)
{
    // The value is written last so that the proposed amount stands, even if setting the rate has
    // just triggered a calculation.
    auto tres = [](TCamposImposto& c, double Aliq, double Base, double Vlr) {
        c.Aliq->SetValue(Aliq);
        c.Base->SetValue(Base);
        c.Vlr->SetValue(Vlr);
    };
    tres(Irrf, r.GetAliqIrrf(), r.GetBaseIrrf(), r.GetVlrIrrf());
    tres(Inss, r.GetAliqInss(), r.GetBaseInss(), r.GetVlrInss());
    tres(Csll, r.GetAliqCsll(), r.GetBaseCsll(), r.GetVlrCsll());
    tres(Pis, r.GetAliqPis(), r.GetBasePis(), r.GetVlrPis());
    tres(Cofins, r.GetAliqCofins(), r.GetBaseCofins(), r.GetVlrCofins());
    atualizaTotal();
}

TRetencoesimpostosprodutos TFrmInfRetImpostos::Le() const
{
    // Starts from a new record: only the rates, bases and values on screen are filled in, and
    // nothing else is carried over from the one given to Escreve.
    TRetencoesimpostosprodutos r;
    r.SetAliqIrrf(Irrf.Aliq->Value()), r.SetBaseIrrf(Irrf.Base->Value()), r.SetVlrIrrf(Irrf.Vlr->Value());
    r.SetAliqInss(Inss.Aliq->Value()), r.SetBaseInss(Inss.Base->Value()), r.SetVlrInss(Inss.Vlr->Value());
    r.SetAliqCsll(Csll.Aliq->Value()), r.SetBaseCsll(Csll.Base->Value()), r.SetVlrCsll(Csll.Vlr->Value());
    r.SetAliqPis(Pis.Aliq->Value()), r.SetBasePis(Pis.Base->Value()), r.SetVlrPis(Pis.Vlr->Value());
    r.SetAliqCofins(Cofins.Aliq->Value()), r.SetBaseCofins(Cofins.Base->Value()), r.SetVlrCofins(Cofins.Vlr->Value());
    return r;
}

void TFrmInfRetImpostos::atualizaTotal()
{
    // Added up again from the five value fields each time, so no running total can drift from what
    // is shown.
    double total = 0;
    for (TCamposImposto* c : impostos())
        total += c->Vlr->Value();
    edtTotalRetencoes->SetValue(total);
}

void TFrmInfRetImpostos::confirma()
{
    // When the check returns false the dialog stays open with the typed values; accept runs only
    // after Confirma has been given resultado_ to fill.
    if (TRetencoesImpostosBO::Confirma(Le(), totalNF_, resultado_))
        accept();
}

void TFrmInfRetImpostos::limpa()
{
    for (TCamposImposto* c : impostos()) {
        // Both flags go off before the zeros are written, so neither field recalculates the other.
        // The bases are kept.
        c->AliquotaDirige = c->ValorDirige = false;
        c->Aliq->SetValue(0);
        c->Vlr->SetValue(0);
    }
    atualizaTotal();
}

void TFrmInfRetImpostos::showEvent(QShowEvent* Evento)
{
    QDialog::showEvent(Evento);
    TThreadDataAnalyticsRest::RegistrarRotina(windowTitle());
}

// Which of rate and value drives follows the last key typed; no sign.
bool TFrmInfRetImpostos::eventFilter(QObject* Objeto, QEvent* Evento)
{
    if (Evento->type() != QEvent::KeyPress)
        return QDialog::eventFilter(Objeto, Evento);
    const auto* tecla = static_cast<QKeyEvent*>(Evento);
    // The key is swallowed, so a minus sign cannot be typed into a rate, base or value.
    if (tecla->key() == Qt::Key_Minus)
        return true;
    for (TCamposImposto* c : impostos()) {
        if (Objeto == c->Aliq || Objeto == c->Base) {
            c->AliquotaDirige = true;
            c->ValorDirige = false;
        } else if (Objeto == c->Vlr) {
            // Only a digit, a separator or Backspace makes the value drive. Tab or an arrow key
            // pressed here changes nothing, so passing through the field does not cause the rate
            // to be recalculated.
            const QString texto = tecla->text();
            const bool digita = tecla->key() == Qt::Key_Backspace || texto == QLatin1String(".")
                                || texto == QLatin1String(",") || (texto.size() == 1 && texto.at(0).isDigit());
            if (digita) {
                c->ValorDirige = true;
                c->AliquotaDirige = false;
            }
        }
    }
    // The key goes on to the field after the flags are set, so the text change it causes already
    // sees the new driver.
    return QDialog::eventFilter(Objeto, Evento);
}
