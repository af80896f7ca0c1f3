/*
 * Runs the keyboard dialog in which a quote's products are read by bar code and counted. Valida
 * has to come first: it builds the rule object over the caller's list, and the handlers use both
 * without checking them. Enter on the code looks it up and opens the quantity; Enter there
 * registers the reading, redraws the grid and returns to the code. In blind mode the lookup
 * registers at once. The caller's list is the only store of the readings, and the grid is a copy
 * redrawn after each change, so row r shows entry r.
 */
#include "invoicing/entrydialogs/quotes/screens/f_valida_itens_orcamento.h"

#include "core/funcoes/message_util.h"
#include "core/rede/thread_data_analytics_rest.h"
#include "core/screens/dialogo_modal.h"
#include "core/sessao/sessao_atual.h"
#include "core/sessao/valores_sistema.h"
#include "core/texto/formato_br.h"
#include "core/texto/rotinas_numero.h"
#include "printing/motor_impressao_print_fast.h"
#include "printing/print_fast.h"
#include "printing/screens/tela_imp.h"
#include "rotinas/impressao/configura_impressao.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

TFValidaItensOrcamento::TFValidaItensOrcamento(TSQLConnection* Conexao, QWidget* Dono)
    : TDialogoTeclas(TDialogoTeclas::Enter, Dono), conexao_(Conexao)
{
    setObjectName(u"FValidaItensOrcamento"_s);
    setWindowTitle(u"Validação de Ítens do Orçamento"_s);
    auto* layout = new QVBoxLayout(this);
    auto* campos = new QHBoxLayout;
    CodBarra = new QLineEdit(this);
    CodBarra->setObjectName(u"CodBarra"_s);
    CodBarra->setMaxLength(20);
    Quantidade = new QLineEdit(this);
    Quantidade->setObjectName(u"Quantidade"_s);
    // The quantity stays closed until CodBarraExit has found a product, so no quantity can be
    // typed without a valid code.
    Quantidade->setEnabled(false);
    campos->addWidget(new QLabel(u"Informe o código de barra:"_s, this));
    campos->addWidget(CodBarra);
    campos->addWidget(new QLabel(u"Informe a quantidade:"_s, this));
    campos->addWidget(Quantidade);
    layout->addLayout(campos);
    grdItens = new QTableWidget(0, 4, this);
    grdItens->setObjectName(u"grdItens"_s);
    grdItens->setHorizontalHeaderLabels({u"Código"_s, u"Grade"_s, u"Descrição"_s, u"Quantidade"_s});
    grdItens->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdItens->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdItens->setSelectionMode(QAbstractItemView::SingleSelection);
    grdItens->verticalHeader()->hide();
    layout->addWidget(grdItens, 1);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    btnOk = new QPushButton(u"&Ok"_s, this);
    btnOk->setObjectName(u"btnOk"_s);
    btnLimpar = new QPushButton(u"&Limpar"_s, this);
    btnLimpar->setObjectName(u"btnLimpar"_s);
    btnSair = new QPushButton(u"&Sair"_s, this);
    btnSair->setObjectName(u"btnSair"_s);
    for (QPushButton* b : {btnOk, btnLimpar, btnSair}) {
        // Buttons of a QDialog take Enter by default; turned off here because Enter steps through
        // the reading fields.
        b->setAutoDefault(false);
        botoes->addWidget(b);
    }
    layout->addLayout(botoes);
    for (QWidget* w : std::initializer_list<QWidget*>{CodBarra, Quantidade, grdItens})
        w->installEventFilter(this);
    // textEdited fires for typing only, so the setText inside does not call this handler again.
    // Emptying the code also drops the quantity that belonged to it.
    connect(CodBarra, &QLineEdit::textEdited, this, [this](const QString& Texto) {
        CodBarra->setText(Texto.toUpper());
        if (Texto.isEmpty()) {
            Quantidade->clear();
            Quantidade->setEnabled(false);
        }
    });
    connect(btnOk, &QPushButton::clicked, this, &TFValidaItensOrcamento::btnOkClick);
    connect(btnLimpar, &QPushButton::clicked, this, &TFValidaItensOrcamento::btnLimparClick);
    connect(btnSair, &QPushButton::clicked, this, &QDialog::reject);
}

TFValidaItensOrcamento::~TFValidaItensOrcamento() = default;

// Entries go into Itens as they are read, not on OK, so the list can hold readings even when the
// result is false. Itens must outlive the dialog's use of it, because only its address is kept.
bool TFValidaItensOrcamento::Valida(const QString& CodOrc, const QString& CodEmpresa,
                                    QList<TItemImportacaoOrcamento>& Itens)
{
    codOrc_ = CodOrc;
    itens_ = &Itens;
    // The rule object is bound to one quote and one list, so each call builds a new one.
    bo_ = std::make_unique<TValidaItensOrcamentoBO>(conexao_, CodOrc, CodEmpresa, Itens);
    mostraItens();
    return dialogoModal::executar(*this) == QDialog::Accepted;
}

// Empty or unreadable text counts as 0, which CodBarraExit replaces with the proposed quantity and
// Registra refuses.
double TFValidaItensOrcamento::quantidadeDigitada() const
{
    return formatoBR::lerNumero(Quantidade->text()).value_or(0);
}

// Rebuilds every row from the list in list order; the Delete key relies on this when it uses the
// row number as the list index.
void TFValidaItensOrcamento::mostraItens()
{
    grdItens->setRowCount(0);
    for (const TItemImportacaoOrcamento& i : *itens_) {
        const int r = grdItens->rowCount();
        grdItens->insertRow(r);
        grdItens->setItem(r, 0, new QTableWidgetItem(i.CodProd));
        grdItens->setItem(r, 1, new QTableWidgetItem(i.CodGrade));
        grdItens->setItem(r, 2, new QTableWidgetItem(i.Descricao));
        const QString mascara = bo_->MascaraQuantidade();
        // Without a configured mask the quantity is shown with two decimals.
        grdItens->setItem(r, 3, new QTableWidgetItem(mascara.isEmpty() ? formatoBR::numero(i.Quantidade, 2)
                                                                        : formatarMascara(mascara, i.Quantidade)));
    }
}

// Returns whether the code was found, not whether a reading was registered. An unknown code clears
// both fields and keeps the focus on the code for the next attempt.
bool TFValidaItensOrcamento::CodBarraExit()
{
    const QString codigo = CodBarra->text().trimmed();
    if (codigo.isEmpty())
        return false;
    if (!bo_->Localiza(codigo)) {
        TMessageUtil::MostrarAlerta(bo_->ModoCego() ? u"Produto não encontrado."_s
                                                    : u"Produto não informado no orçamento!"_s);
        CodBarra->clear();
        Quantidade->clear();
        Quantidade->setEnabled(false);
        CodBarra->setFocus();
        return false;
    }
    Quantidade->setEnabled(true);
    Quantidade->setFocus();
    // A quantity above zero still in the field is kept; otherwise the product's proposed quantity
    // is filled in.
    if (quantidadeDigitada() <= 0)
        Quantidade->setText(formatoBR::numero(bo_->QuantidadeProposta(codigo), bo_->CasasQuantidade(), false));
    // Blind mode does not wait for a second Enter: each read adds the quantity in the field. With
    // a proposal of 1, reading the same code twice gives a quantity of 2.
    if (bo_->ModoCego())
        QuantidadeEnter();
    return true;
}

void TFValidaItensOrcamento::QuantidadeEnter()
{
    const double quantidade = quantidadeDigitada();
    // On refusal the code and quantity stay as typed, so the quantity can be corrected without
    // reading the code again.
    if (!bo_->Registra(CodBarra->text().trimmed(), quantidade)) {
        Quantidade->setFocus();
        return;
    }
    mostraItens();
    // Clearing by code does not emit textEdited, so the quantity has to be cleared and closed here
    // explicitly.
    CodBarra->clear();
    Quantidade->clear();
    Quantidade->setEnabled(false);
    CodBarra->setFocus();
}

// Empties the caller's list without asking; the question is asked by Escape before it calls this.
void TFValidaItensOrcamento::btnLimparClick()
{
    itens_->clear();
    mostraItens();
    CodBarra->clear();
    Quantidade->clear();
    Quantidade->setEnabled(false);
    CodBarra->setFocus();
}

// The two modes close differently. The checked mode needs each quote item to be present among the
// readings and does not compare quantities here; the blind mode needs an empty list of
// differences, quantities included.
void TFValidaItensOrcamento::btnOkClick()
{
    if (!bo_->ModoCego()) {
        const QString falta = bo_->ItemNaoValidado();
        if (!falta.isEmpty()) {
            TMessageUtil::MostrarAlerta(falta);
            CodBarra->setFocus();
            return;
        }
        accept();
        return;
    }
    const QStringList divergencias = bo_->Divergencias();
    if (divergencias.isEmpty()) {
        accept();
        return;
    }
    if (TMessageUtil::Confirmar(u"Importação não permitida.\rExistem divergências entre os produtos informados no "
                                "orçamento e na conferência.\rDeseja imprimir as divergências?"_s))
        imprimeDivergencias(divergencias);
    // The dialog stays open whether or not the report was printed, with the focus on the grid,
    // where Delete removes a wrong entry.
    grdItens->setFocus();
}

// The object name serves as menu option and as key of the print settings, so renaming the dialog
// changes both.
void TFValidaItensOrcamento::imprimeDivergencias(const QStringList& Linhas)
{
    TTelaImp* tela = TTelaImp::TelaImp();
    tela->OpcaoMenu = objectName();
    const QString destino = tela->Executar();
    if (destino == u"C"_s)
        return;
    TPrintFast PFItens;
    PFItens.Preview = destino == u"V"_s;
    PFItens.PageHeader = true;
    // The width matches the 102-character rules below and leaves room for the 101 characters of a
    // difference line.
    PFItens.PageWidth = 102;
    THeaderData& h = PFItens.HeaderData();
    h.Title1 = u"  DIVERGÊNCIAS AO IMPORTAR ORÇAMENTO ("_s + codOrc_ + u")"_s;
    h.Left2 = sessaoAtual::nomeFilial();
    h.Left3 = ValoresSistema().TituloSistema;
    // The column positions follow the field widths in LinhaDivergencia; change the two together.
    h.ColHeader1 = u"Código,000;Referência,007;Qtde Orc.,018;Qtde Dig.,028;Diferença,039; Descrição,050"_s;
    TMotorImpressaoPrintFast adaptador(PFItens);
    if (!FConfiguraImpressaoSimples(adaptador, objectName(), conexao_))
        return;
    const QString traco(102, u'-');
    for (const QString& l : Linhas)
        PFItens.ImprimeTexto(QString(), l, 0, true);
    PFItens.ImprimeTexto(QString(), traco, 0, true);
    PFItens.ImprimeTexto(QString(),
                         u"Obs: Quando a quantidade do orçamento (Qtde Orc) for igual a zero (0) o item não consta "
                         "no orçamento."_s,
                         0, true);
    PFItens.ImprimeTexto(QString(), traco, 0, true);
    PFItens.NovaPagina();
    PFItens.FinalizaImpressao();
}

// Sees the keys before the fields do. Returning true consumes the key, so a handled Enter does not
// also reach the dialog's own key handling.
bool TFValidaItensOrcamento::eventFilter(QObject* Objeto, QEvent* Evento)
{
    if (Evento->type() != QEvent::KeyPress)
        return QDialog::eventFilter(Objeto, Evento);
    const int tecla = static_cast<QKeyEvent*>(Evento)->key();
    const bool enter = tecla == Qt::Key_Return || tecla == Qt::Key_Enter;
    if (Objeto == CodBarra && enter) {
        if (!CodBarra->text().trimmed().isEmpty())
            CodBarraExit();
        else
            focusNextChild();
        return true;
    }
    if (Objeto == Quantidade && enter) {
        QuantidadeEnter();
        return true;
    }
    if (Objeto == grdItens && tecla == Qt::Key_Delete) {
        const int r = grdItens->currentRow();
        // currentRow is -1 when no row is current, so the range is checked before the question is
        // asked.
        if (r >= 0 && r < itens_->size() &&
            TMessageUtil::Confirmar(u"Tem certeza que deseja excluir este produto?"_s)) {
            itens_->removeAt(r);
            mostraItens();
        }
        return true;
    }
    return QDialog::eventFilter(Objeto, Evento);
}

// Escape on a filled list asks, then only empties it and leaves the dialog open; another Escape on
// the empty list closes it. It returns before the base class, whose default would close at once.
// Up goes to the previous field, except in the grid, where it moves between rows.
void TFValidaItensOrcamento::keyPressEvent(QKeyEvent* Evento)
{
    switch (Evento->key()) {
    case Qt::Key_Escape:
        if (itens_->isEmpty())
            reject();
        else if (TMessageUtil::Confirmar(u"Tem certeza que deseja cancelar todos os ítens confirmados?"_s))
            btnLimparClick();
        return;
    case Qt::Key_Up:
        if (!grdItens->hasFocus()) {
            focusPreviousChild();
            return;
        }
        break;
    default:
        break;
    }
    TDialogoTeclas::keyPressEvent(Evento);
}

void TFValidaItensOrcamento::showEvent(QShowEvent* Evento)
{
    QDialog::showEvent(Evento);
    TThreadDataAnalyticsRest::RegistrarRotina(windowTitle());
    CodBarra->setFocus();
}
