/*
 * Runs the dialog that picks a quote, checks it and hands it over for import. ImportaOrcamento
 * must come first: it creates the bo_ that the checks and the OK button use, then runs the dialog
 * and copies the outcome into the caller's result. OK checks the branch, then the quote, then the
 * import between branches, and for an invoice prepares the items into itens_. The quote fields are
 * filled by ValidaOrcamento and emptied whenever CodOrc becomes empty.
 */
#include "invoicing/entrydialogs/quotes/screens/f_imp_orcam.h"

#include "core/funcoes/message_util.h"
#include "core/rede/thread_data_analytics_rest.h"
#include "core/screens/dialogo_modal.h"
#include "core/screens/radio_group.h"
#include "core/sessao/sessao_atual.h"
#include "core/texto/formato_br.h"
#include "invoicing/dialogs/imports/importacao_pedido_bo.h"
#include "invoicing/entrydialogs/quotes/screens/f_pesq_orc.h"
#include "invoicing/entrydialogs/quotes/screens/f_valida_itens_orcamento.h"
#include "model/estoque/screens/itens_inf_seriais.h"
#include "params/parametros_bo.h"
#include "params/pdv/parapdv.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

// Builds the form, loads the branch list and wires the events. The checks cannot run yet, because
// bo_ is still null until ImportaOrcamento.
TFImpOrcam::TFImpOrcam(TSQLConnection* Conexao, QWidget* Dono)
    : TDialogoTeclas(TDialogoTeclas::Todas, Dono), conexao_(Conexao)
{
    setObjectName(u"FImpOrcam"_s);
    setWindowTitle(u"Importação de Orçamento"_s);
    auto* layout = new QVBoxLayout(this);
    auto* g = new QGridLayout;
    int linha = 0;
    // Puts the label on the current row and leaves placing the field to the caller, who chooses
    // its span. linha is captured by reference, and the last field placed on a row moves it on;
    // CodPrazo and MostraPrazo share a row this way. Read-only fields take no focus, so moving
    // between fields skips them.
    const auto edit = [&](const QString& Nome, const QString& Rotulo, bool Leitura) {
        auto* e = new QLineEdit(this);
        e->setObjectName(Nome);
        e->setReadOnly(Leitura);
        if (Leitura)
            e->setFocusPolicy(Qt::NoFocus);
        if (!Rotulo.isEmpty())
            g->addWidget(new QLabel(Rotulo, this), linha, 0);
        return e;
    };
    CodEmpresa = edit(u"CodEmpresa"_s, u"Empresa"_s, false);
    CodEmpresa->setMaxLength(2);
    MostraEmpresa = new QComboBox(this);
    MostraEmpresa->setObjectName(u"MostraEmpresa"_s);
    g->addWidget(CodEmpresa, linha, 1);
    g->addWidget(MostraEmpresa, linha++, 2, 1, 2);
    CodOrc = edit(u"CodOrc"_s, u"Orçamento"_s, false);
    CodOrc->setMaxLength(8);
    g->addWidget(CodOrc, linha++, 1);
    NomeCliente = edit(u"NomeCliente"_s, u"Cliente"_s, true);
    g->addWidget(NomeCliente, linha++, 1, 1, 3);
    DataOrcamento = edit(u"DataOrcamento"_s, u"Data Orçamento"_s, true);
    g->addWidget(DataOrcamento, linha++, 1);
    TotalOrcamento = edit(u"TotalOrcamento"_s, u"Total orçamento"_s, true);
    g->addWidget(TotalOrcamento, linha++, 1);
    NumeroItens = edit(u"NumeroItens"_s, u"Número de Itens"_s, true);
    g->addWidget(NumeroItens, linha++, 1);
    CodPrazo = edit(u"CodPrazo"_s, u"Prazo"_s, true);
    MostraPrazo = edit(u"MostraPrazo"_s, QString(), true);
    g->addWidget(CodPrazo, linha, 1);
    g->addWidget(MostraPrazo, linha++, 2, 1, 2);
    MostraGrupos = edit(u"MostraGrupos"_s, u"Grupos Produtos"_s, true);
    g->addWidget(MostraGrupos, linha++, 1, 1, 3);
    layout->addLayout(g);
    rgDtEmissao = new TRadioGroup(u"Para geração do receber considerar "_s,
                                  {u"Data de emissão da NF"_s, u"Data do orçamento"_s}, 2, this);
    rgDtEmissao->setObjectName(u"rgDtEmissao"_s);
    rgDtEmissao->SetItemIndex(0);
    layout->addWidget(rgDtEmissao);
    chkAlterarInfoItens = new QCheckBox(u"Alterar informações dos itens"_s, this);
    chkAlterarInfoItens->setObjectName(u"chkAlterarInfoItens"_s);
    layout->addWidget(chkAlterarInfoItens);
    for (const QString& nota :
         {u"Orçamento fechado com prazo que não gera parcelas é importado sem a sua forma de pagamento."_s,
          u"Orçamento fechado com prazo que gera parcelas preenche a aba de contas a receber da forma de pagamento."_s})
        layout->addWidget(new QLabel(nota, this));
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    BtOK = new QPushButton(u"&OK"_s, this);
    BtOK->setObjectName(u"BtOK"_s);
    BtSair = new QPushButton(u"&Sair"_s, this);
    BtSair->setObjectName(u"BtSair"_s);
    for (QPushButton* b : {BtOK, BtSair}) {
        // Inside a QDialog push buttons are auto-default unless told otherwise, and an Enter that
        // no field handles would then press one.
        b->setAutoDefault(false);
        botoes->addWidget(b);
    }
    layout->addLayout(botoes);
    setTabOrder(CodEmpresa, MostraEmpresa);
    setTabOrder(MostraEmpresa, CodOrc);
    setTabOrder(CodOrc, BtOK);

    // The branches and the login branch's state.
    const QString filial = sessaoAtual::codigoFilial();
    // The blank entry must stay at index 0: every lookup that finds no branch falls back to it.
    // Each branch shows its name and carries its code as item data, which is what findData
    // searches.
    MostraEmpresa->addItem(QString(), QString());
    for (const TImportacaoOrcamentoBO::TFilialOrcamento& f : TImportacaoOrcamentoBO::Filiais(conexao_)) {
        MostraEmpresa->addItem(f.Nome, f.Codigo);
        // The state of the login branch is kept here, whatever branch is typed later, and decides
        // whether the item option is offered and returned.
        if (f.Codigo == filial)
            estadoFilial_ = f.Estado;
    }
    CodEmpresa->setText(filial);
    // findData gives -1 for an unlisted branch, and max turns that into the blank entry.
    MostraEmpresa->setCurrentIndex(std::max(0, MostraEmpresa->findData(filial)));
    if (estadoFilial_ == u"DF"_s)
        chkAlterarInfoItens->setChecked(TImportacaoPedidoBO::AlterarInfoItensPadrao());
    else
        chkAlterarInfoItens->hide();

    for (QWidget* w : std::initializer_list<QWidget*>{CodEmpresa, MostraEmpresa, CodOrc})
        w->installEventFilter(this);
    // textEdited fires for typing but not for setText, so code that sets the field does not come
    // back through here. The text is padded before the lookup: typing "1" searches for "01".
    connect(CodEmpresa, &QLineEdit::textEdited, this, [this](const QString& Texto) {
        const int i = MostraEmpresa->findData(Texto.trimmed().rightJustified(2, u'0'));
        MostraEmpresa->setCurrentIndex(i >= 0 ? i : 0);
    });
    connect(MostraEmpresa, qOverload<int>(&QComboBox::activated), this, [this](int Indice) {
        if (MostraEmpresa->hasFocus())
            CodEmpresa->setText(MostraEmpresa->itemData(Indice).toString());
    });
    // textChanged also fires when code changes the text, so clearing CodOrc after a refusal
    // empties the quote fields too.
    connect(CodOrc, &QLineEdit::textChanged, this, [this](const QString& Texto) {
        if (Texto.isEmpty())
            limpaDados();
    });
    connect(BtOK, &QPushButton::clicked, this, &TFImpOrcam::BtOKClick);
    connect(BtSair, &QPushButton::clicked, this, &QDialog::reject);
}

TFImpOrcam::~TFImpOrcam() = default;

// The same dialog can serve several calls, since the destination, the order number and bo_ are
// replaced each time. The result is reset before the dialog runs, so a cancelled one leaves CodOrc
// empty.
void TFImpOrcam::ImportaOrcamento(int Destino, TImportacaoOrcamento& Resultado, const QString& CodPedido)
{
    destino_ = Destino;
    codPedido_ = CodPedido;
    bo_ = std::make_unique<TImportacaoOrcamentoBO>(conexao_, Destino);
    rgDtEmissao->setVisible(Destino != TImportacaoOrcamentoBO::dTransferencia);
    Resultado = {};
    const int resposta = dialogoModal::executar(*this);
    // The next reader loads the parameters again.
    TParametrosBO::DestroyInstancia();
    if (resposta != QDialog::Accepted)
        return;
    Resultado.CodOrc = CodOrc->text();
    // A blank branch stands for the login branch, as in the quote check. Any other text was
    // already padded by ValidaEmpresa when OK was pressed.
    Resultado.CodEmpresa = CodEmpresa->text().trimmed().isEmpty() ? sessaoAtual::codigoFilial() : CodEmpresa->text();
    Resultado.Itens = itens_;
    // For a transfer the group is hidden but its index is still read; on a new dialog that is 0,
    // giving true.
    Resultado.DataEmissaoNF = rgDtEmissao->ItemIndex() == 0;
    if (estadoFilial_ == u"DF"_s)
        Resultado.AlterarInfoItens = chkAlterarInfoItens->isChecked();
}

void TFImpOrcam::limpaDados()
{
    for (QLineEdit* e : {NomeCliente, DataOrcamento, TotalOrcamento, NumeroItens, CodPrazo, MostraPrazo, MostraGrupos})
        e->clear();
}

// Writes the padded code back, so "1" becomes "01" and later comparisons with the login branch
// match. A blank code passes and selects the blank list entry. On failure the field is emptied and
// takes the focus.
bool TFImpOrcam::ValidaEmpresa()
{
    QString codigo = CodEmpresa->text();
    if (!bo_->ValidaEmpresa(codigo)) {
        TMessageUtil::MostrarAlerta(u"Empresa não cadastrada!"_s);
        CodEmpresa->clear();
        CodEmpresa->setFocus();
        return false;
    }
    CodEmpresa->setText(codigo);
    const int i = MostraEmpresa->findData(codigo);
    MostraEmpresa->setCurrentIndex(i >= 0 ? i : 0);
    return true;
}

bool TFImpOrcam::ValidaOrcamento()
{
    // With no code typed, the search dialog supplies one. It can return an empty code after a
    // cancel or when no row was selected, so the text is tested rather than its return value.
    if (CodOrc->text().trimmed().isEmpty()) {
        QString escolhido;
        TFPesqOrc::SelecionaOrcamento(conexao_, CodEmpresa->text().trimmed(), escolhido);
        CodOrc->setText(escolhido);
        if (escolhido.trimmed().isEmpty()) {
            TMessageUtil::MostrarAlerta(u"Código do orçamento não pode ficar em branco!"_s);
            CodOrc->setFocus();
            return false;
        }
    }
    // Override cursors are stacked, so each path must pop this one, the exception path included,
    // or the wait cursor would stay on. It is popped before any warning is shown.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QString codigo = CodOrc->text();
    TImportacaoOrcamentoBO::TOrcamento orc;
    TImportacaoOrcamentoBO::TRecusa recusa;
    bool ok = false;
    try {
        ok = bo_->ValidaOrcamento(CodEmpresa->text().trimmed(), codigo, orc, recusa);
    } catch (...) {
        QApplication::restoreOverrideCursor();
        throw;
    }
    QApplication::restoreOverrideCursor();
    // The code comes back padded to 8, for example "123" as "00000123". It is written before the
    // quote fields are filled, because a change to empty text would clear them.
    CodOrc->setText(codigo);
    // The quote is shown before ok is tested, so a refused quote that was loaded is visible behind
    // the warning. If the refusal then clears the code, the fields are emptied with it.
    if (!orc.CodOrc.isEmpty()) {
        NomeCliente->setText(orc.NomeCliente);
        DataOrcamento->setText(formatoBR::data(orc.DataOrcamento.date()));
        TotalOrcamento->setText(formatoBR::numero(orc.TotalOrcamento, 2));
        NumeroItens->setText(QString::number(orc.NumeroItens));
        CodPrazo->setText(orc.CodPrazo);
        MostraPrazo->setText(orc.DescricaoPrazo);
        MostraGrupos->setText(orc.Grupos);
    }
    if (!ok) {
        TMessageUtil::MostrarAlerta(recusa.Texto);
        if (recusa.LimpaCodigo)
            CodOrc->clear();
        CodOrc->setFocus();
        return false;
    }
    BtOK->setFocus();
    return true;
}

bool TFImpOrcam::preparaItens()
{
    QString recusa;
    // PreparaItens calls back when serial numbers are needed, and the serial dialog runs inside
    // that call, on top of this one. The items land in itens_, which ImportaOrcamento copies after
    // the dialog is accepted.
    const bool ok = bo_->PreparaItens(
        CodOrc->text(), codPedido_,
        [this](TComponentesKit& Componentes, const QString& Pedido) {
            TFItensInfSeriais seriais(this);
            seriais.Executar(&Componentes, Pedido);
        },
        itens_, recusa);
    if (!ok)
        TMessageUtil::MostrarAlerta(recusa);
    return ok;
}

void TFImpOrcam::BtOKClick()
{
    // The order matters: the quote is searched in the branch, so the branch code must be valid and
    // padded first. Both checks run again here even if Enter already ran them in the fields.
    if (!ValidaEmpresa() || !ValidaOrcamento())
        return;
    const QString filial = sessaoAtual::codigoFilial();
    const QString empresa = CodEmpresa->text().trimmed().isEmpty() ? filial : CodEmpresa->text();
    if (empresa != filial && bo_->FilialImportaDAV(empresa)) {
        TMessageUtil::MostrarAlerta(u"Não é permitida a importação de pedidos entre filiais que utilizam DAV."_s);
        return;
    }
    // Items left from an earlier OK that did not close the dialog must not mix with the new ones.
    itens_.clear();
    // Invoice items are prepared here, and a refusal keeps the dialog open. The other destinations
    // go on to the optional item check below, which needs the parameter set to "S".
    if (destino_ == TImportacaoOrcamentoBO::dNotaFiscal) {
        if (preparaItens())
            accept();
        return;
    }
    const auto parapdv = TParametrosBO::get(conexao_)->RetornaParapdv();
    if (parapdv && parapdv->GetValidaitensorcamento() == u"S"_s) {
        TFValidaItensOrcamento valida(conexao_, this);
        if (!valida.Valida(CodOrc->text(), empresa, itens_))
            return;
    }
    accept();
}

// Enter acts as "check and go on" in the three input fields. A handled key returns true even when
// the check failed, so it goes no further.
bool TFImpOrcam::eventFilter(QObject* Objeto, QEvent* Evento)
{
    if (Evento->type() != QEvent::KeyPress)
        return QDialog::eventFilter(Objeto, Evento);
    const auto* k = static_cast<QKeyEvent*>(Evento);
    // Up in the closed branch list goes back to the previous field instead of changing the branch.
    // With the list dropped down, the key keeps its normal use.
    if (k->key() == Qt::Key_Up && Objeto == MostraEmpresa) {
        if (MostraEmpresa->view()->isVisible())
            return QDialog::eventFilter(Objeto, Evento);
        focusPreviousChild();
        return true;
    }
    if (k->key() != Qt::Key_Return && k->key() != Qt::Key_Enter)
        return QDialog::eventFilter(Objeto, Evento);
    if (Objeto == CodEmpresa) {
        if (!ValidaEmpresa())
            return true;
        focusNextChild();
        // Entering the branch list with no code drops it down.
        if (CodEmpresa->text().isEmpty() && MostraEmpresa->hasFocus())
            MostraEmpresa->showPopup();
        return true;
    }
    if (Objeto == CodOrc) {
        // The result is not needed: ValidaOrcamento itself moves the focus, to OK on success and
        // back to the code on refusal.
        ValidaOrcamento();
        return true;
    }
    if (Objeto == MostraEmpresa) {
        // The blank entry carries an empty code, so choosing it blanks the branch field.
        CodEmpresa->setText(MostraEmpresa->currentData().toString());
        focusNextChild();
        return true;
    }
    return QDialog::eventFilter(Objeto, Evento);
}

// Runs on each show, so a dialog used for a second import is registered again.
void TFImpOrcam::showEvent(QShowEvent* Evento)
{
    QDialog::showEvent(Evento);
    TThreadDataAnalyticsRest::RegistrarRotina(windowTitle());
}
