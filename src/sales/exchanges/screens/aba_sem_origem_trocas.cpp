/*
 * Builds the tab for items returned without an origin document: product, grade, unit, quantity,
 * price, reason and justification. User actions are tied to methods of the engine's
 * TSemOrigemTrocas, with focus losses caught by small event filters, and run through protegido.
 * The three lists take their entries from the engine's data sets and refill themselves when the
 * rows change. The engine is looked up when an event comes, so a slot does nothing while there is
 * none.
 */
#include "sales/exchanges/screens/frm_lancamento_de_trocas.h"

#include "model/produto/cadastro/screens/fre_produto.h"
#include "core/db/sql_connection.h"
#include "core/screens/dialogo_arquivo.h"
#include "sales/exchanges/impressao_trocas.h"
#include "sales/exchanges/sem_origem_trocas.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTabWidget>
#include <QVBoxLayout>
#include <functional>

using namespace Qt::Literals::StringLiterals;

namespace {

// Runs its action when the watched control loses the focus (the tab's
// "Exit" events) or, with Entrada, when it gets it.
class TSaidaAbaSemOrigem : public QObject {
public:
    // Installs itself on the control and becomes its child, so the callers can create it with new
    // and keep no pointer: it goes when the control goes.
    TSaidaAbaSemOrigem(QWidget* Controle, std::function<void()> Acao, bool Entrada = false)
        : QObject(Controle), acao_(std::move(Acao)), entrada_(Entrada)
    {
        Controle->installEventFilter(this);
    }
    bool eventFilter(QObject* Objeto, QEvent* Evento) override
    {
        // The action runs before the control has handled the event. The base filter then returns
        // false, so the control still gets its normal focus handling.
        if (Evento->type() == (entrada_ ? QEvent::FocusIn : QEvent::FocusOut))
            acao_();
        return QObject::eventFilter(Objeto, Evento);
    }

private:
    std::function<void()> acao_;
    bool entrada_;
};

// The list shows a field of the data set, rebuilt when its rows change,
// keeping the entry chosen.
void abaSemOrigemLigarLista(QComboBox* Lista, TClientDataSet& Dados, const QString& Campo)
{
    // The connections use the list as context and come from the same data set the lambda refers
    // to, so the lambda can't run after either of them is destroyed.
    const auto refazer = [Lista, &Dados, Campo] {
        const QString atual = Lista->currentText();
        // Clearing and refilling would otherwise report index changes the user didn't make.
        const QSignalBlocker bloqueio(Lista);
        Lista->clear();
        // A closed data set leaves the list empty.
        if (Dados.Active()) {
            const int campo = Dados.FieldByName(Campo).Index();
            for (int i = 0; i < Dados.RecordCount(); ++i)
                Lista->addItem(Dados.ValorNaLinha(i, campo).toString());
        }
        // The choice is found again by its text, since its position may have moved: with "CX"
        // chosen and rows now "UN", "CX", index 1 is set. If the text is gone, findText gives -1
        // and nothing stays chosen. Of equal entries the first is taken.
        Lista->setCurrentIndex(atual.isEmpty() ? -1 : Lista->findText(atual));
    };
    // Connecting doesn't fill the list; that happens at the data set's next reset or row change.
    QObject::connect(&Dados, &TClientDataSet::dadosReiniciados, Lista, refazer);
    QObject::connect(&Dados, &TClientDataSet::linhaAlterada, Lista, refazer);
}

}  // namespace

void TFrmLancamentoDeTrocas::montarAbaSemOrigem(QWidget* Pagina)
{
    // Dereferences motor_ without a test, so callers check the engine first.
    const auto aba = [this] () -> TSemOrigemTrocas& { return motor_->SemOrigem(); };
    const auto nomear = [this](QWidget* W, const QString& Nome) {
        W->setObjectName(Nome);
        controles_.Registrar(W);
    };

    auto* geral = new QVBoxLayout(Pagina);
    auto* grupo = new QGroupBox(Pagina);
    geral->addWidget(grupo);
    geral->addStretch(1);
    auto* grade = new QGridLayout(grupo);

    vProdutoSemOrig = new TFreProduto(grupo);
    nomear(vProdutoSemOrig, u"vProdutoSemOrig"_s);
    // The dotted name keeps this code field apart from the edCodProd of the other tab's product
    // frame.
    controles_.Registrar(u"vProdutoSemOrig.edCodProd"_s, vProdutoSemOrig->edCodProd);
    controles_.Registrar(u"vProdutoSemOrig.edMostraProd"_s, vProdutoSemOrig->edMostraProd);
    vProdutoSemOrig->edCodProd->setMaxLength(20);
    vProdutoSemOrig->Configura(ConexaoPrincipal(), nullptr, false, nullptr, false);
    grade->addWidget(vProdutoSemOrig, 0, 0, 1, 6);

    auto* cmbGrade = new QComboBox(grupo);
    nomear(cmbGrade, u"cmbGrade"_s);
    auto* cmbUnidade = new QComboBox(grupo);
    nomear(cmbUnidade, u"cmbUnidade"_s);
    grade->addWidget(new QLabel(u"Grade"_s, grupo), 1, 0);
    grade->addWidget(cmbGrade, 1, 1, 1, 3);
    grade->addWidget(new QLabel(u"Unidade"_s, grupo), 1, 4);
    grade->addWidget(cmbUnidade, 1, 5);

    // Puts a label at the given column and its field in the next one, so the calls use columns 0,
    // 2 and 4. Both widgets are returned because the credit's label needs a name too, while the
    // other labels don't.
    const auto numero = [&](const QString& Nome, const QString& Rotulo, int Linha, int Coluna) {
        auto* e = new QLineEdit(grupo);
        nomear(e, Nome);
        e->setAlignment(Qt::AlignRight);
        e->setMaximumWidth(120);
        auto* l = new QLabel(Rotulo, grupo);
        grade->addWidget(l, Linha, Coluna);
        grade->addWidget(e, Linha, Coluna + 1);
        return std::pair{l, e};
    };
    QLineEdit* edtQtde = numero(u"edtQtdeSemOrig"_s, u"Quantidade"_s, 2, 0).second;
    QLineEdit* edtPreco = numero(u"edtPrecoSemOrig"_s, u"Preço"_s, 2, 2).second;
    QLineEdit* edtTotal = numero(u"edtTotalSemOrig"_s, u"Total"_s, 2, 4).second;
    // The price can't be typed while disabled, but text set by code still fires textChanged and so
    // reaches the recalculation below. The total is read-only: it can be selected and copied, not
    // edited.
    edtPreco->setEnabled(false);
    edtTotal->setReadOnly(true);
    auto [lblVlrCredito, edtVlrCredito] = numero(u"edtVlrCredito"_s, u"Vlr. Crédito Unitário"_s, 3, 0);
    nomear(lblVlrCredito, u"lblVlrCredito"_s);
    (void)edtVlrCredito;

    auto* edtCodMotivo = new QLineEdit(grupo);
    nomear(edtCodMotivo, u"edtCodMotivo"_s);
    edtCodMotivo->setMaxLength(9);
    edtCodMotivo->setMaximumWidth(80);
    // Digits only and at most nine of them, so the largest code, 999999999, still fits a 32-bit
    // integer. Blank is allowed.
    edtCodMotivo->setValidator(new QRegularExpressionValidator(QRegularExpression(u"[0-9]*"_s), edtCodMotivo));
    auto* cmbMotivos = new QComboBox(grupo);
    nomear(cmbMotivos, u"cmbMotivos"_s);
    grade->addWidget(new QLabel(u"Motivo"_s, grupo), 4, 0);
    grade->addWidget(edtCodMotivo, 4, 1);
    grade->addWidget(cmbMotivos, 4, 2, 1, 4);

    auto* edtJustificativa = new QPlainTextEdit(grupo);
    nomear(edtJustificativa, u"edtJustificativaSemOrig"_s);
    edtJustificativa->setMaximumHeight(70);
    auto* lblContador = new QLabel(u"Restam 250/250 caracteres"_s, grupo);
    nomear(lblContador, u"lblContador"_s);
    grade->addWidget(new QLabel(u"Justificativa"_s, grupo), 5, 0, Qt::AlignTop);
    grade->addWidget(edtJustificativa, 5, 1, 1, 5);
    grade->addWidget(lblContador, 6, 1, 1, 3);

    auto* btnSelecionarItem = new QPushButton(u"&Selecionar item"_s, grupo);
    nomear(btnSelecionarItem, u"btnSelecionarItem"_s);
    auto* btnLimparSemOrig = new QPushButton(u"&Limpar"_s, grupo);
    nomear(btnLimparSemOrig, u"btnLimparSemOrig"_s);
    grade->addWidget(btnSelecionarItem, 7, 4);
    grade->addWidget(btnLimparSemOrig, 7, 5);

    // The engine exists before the tabs are built: bound at once.
    const auto ligarDados = [this, cmbGrade, cmbUnidade, cmbMotivos] {
        if (!motor_)
            return;
        TContextoLancamentoTrocas& c = motor_->Contexto();
        // The data sets belong to the engine's context; the lists hold only copies of the text.
        abaSemOrigemLigarLista(cmbGrade, c.cdsGrades, u"DescGrade"_s);
        abaSemOrigemLigarLista(cmbUnidade, c.cdsUnidade, u"Unidade"_s);
        abaSemOrigemLigarLista(cmbMotivos, c.cdsMotivos, u"Motivo"_s);
    };
    ligarDados();

    // Turns a method of TSemOrigemTrocas into a slot. The engine is tested each time the slot
    // runs, not when it is connected. The slot takes no arguments, so it fits signals that carry
    // an index or a text as well as the focus filters.
    const auto ligar = [this, aba](auto Acao) {
        return [this, aba, Acao] {
            if (motor_)
                protegido([&] { (aba().*Acao)(); });
        };
    };
    new TSaidaAbaSemOrigem(vProdutoSemOrig->edCodProd, ligar(&TSemOrigemTrocas::vProdutoSemOrigedCodProdExit));
    // activated comes from the user's choice alone, even when the same entry is picked again, so
    // refilling the list by code doesn't trigger the click step.
    connect(cmbGrade, &QComboBox::activated, this, ligar(&TSemOrigemTrocas::cmbGradeClick));
    new TSaidaAbaSemOrigem(cmbGrade, ligar(&TSemOrigemTrocas::cmbGradeExit));
    connect(cmbUnidade, &QComboBox::activated, this, ligar(&TSemOrigemTrocas::cmbUnidadeClick));
    new TSaidaAbaSemOrigem(cmbUnidade, ligar(&TSemOrigemTrocas::cmbUnidadeExit));
    connect(edtQtde, &QLineEdit::textChanged, this, ligar(&TSemOrigemTrocas::edtQtdeSemOrigChange));
    // Quantity and price share one change step, so either one changing runs it.
    connect(edtPreco, &QLineEdit::textChanged, this, ligar(&TSemOrigemTrocas::edtQtdeSemOrigChange));
    new TSaidaAbaSemOrigem(edtQtde, ligar(&TSemOrigemTrocas::edtQtdeSemOrigExit));
    connect(edtCodMotivo, &QLineEdit::textChanged, this, ligar(&TSemOrigemTrocas::edtCodMotivoChange));
    new TSaidaAbaSemOrigem(edtCodMotivo, ligar(&TSemOrigemTrocas::edtCodMotivoExit));
    connect(cmbMotivos, &QComboBox::activated, this, ligar(&TSemOrigemTrocas::cmbMotivosClick));
    new TSaidaAbaSemOrigem(cmbMotivos, ligar(&TSemOrigemTrocas::cmbMotivosExit));
    connect(edtJustificativa, &QPlainTextEdit::textChanged, this, [this, aba, edtJustificativa] {
        // The engine may cut the text, which changes it again.
        const QSignalBlocker bloqueio(edtJustificativa);
        if (motor_)
            protegido([&] { aba().edtJustificativaSemOrigChange(); });
    });
    connect(btnSelecionarItem, &QPushButton::clicked, this, ligar(&TSemOrigemTrocas::btnSelecionarItemClick));
    connect(btnLimparSemOrig, &QPushButton::clicked, this, ligar(&TSemOrigemTrocas::btnLimparSemOrigClick));
    // The tab widget may be absent; the tab then works without the steps for changing tabs.
    if (tbsDocumentos_)
        connect(tbsDocumentos_, &QTabWidget::currentChanged, this, [this, aba] {
            if (!motor_)
                return;
            protegido([&] {
                const QString atual = AbaAtiva();
                // The order matters: tbsDocumentosChange runs for every tab change, and the entry
                // step follows only if it returned true and the active tab is this one. Moving to
                // another tab, or getting false, skips it.
                if (aba().tbsDocumentosChange(atual) && atual == u"SemDoctoOrigem"_s)
                    aba().SemDoctoOrigemEnter();
            });
        });
}
