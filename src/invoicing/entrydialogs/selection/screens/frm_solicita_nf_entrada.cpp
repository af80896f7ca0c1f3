/*
 * Lets the clerk pick incoming invoices and the items whose ICMS ST is to be refunded, adds the
 * SPED details and turns them into a refund record that Executar copies into the caller's object.
 * The notes and items live in bo_; the grids are only a drawing of them, with note row i standing
 * for note i and item rows mapped through ItensDaNota. A change therefore goes to bo_ first, then
 * mostraNotas redraws both grids and atualizaTotal refreshes the sum and the OK button. The period
 * search handles window events while it loads, and carregando_ and tagConsulta_ carry Esc and the
 * exit button into that loop.
 */
#include "invoicing/entrydialogs/selection/screens/frm_solicita_nf_entrada.h"

#include "core/conexao/conexao.h"
#include "core/funcoes/relogio.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "core/rede/thread_data_analytics_rest.h"
#include "core/screens/dialogo_modal.h"
#include "core/screens/funcoes_tela.h"
#include "core/screens/linha_periodo.h"
#include "core/texto/formato_br.h"
#include "model/fiscal/notas/entrada/nfentrc.h"
#include "model/impostos/ressarcimento/nfsaidcressarcimentost.h"
#include "model/impostos/ressarcimento/nfsaidiressarcimentost.h"
#include "params/faturamento/parafat.h"
#include "params/parametros_bo.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace {

// Pale green, behind a note whose marker is "S".
const QColor kCorNotaMarcada(0xC0, 0xDC, 0xC0);
// Pale blue, behind an item already refunded; a note holding such an item is painted yellow
// instead.
const QColor kCorItemRessarcido(0xC6, 0xDB, 0xEC);

QPushButton* botaoSolicitaNf(QWidget* Pai, const QString& Nome, const QString& Texto, const QString& Dica = {})
{
    auto* b = new QPushButton(Texto, Pai);
    b->setObjectName(Nome);
    // Inside a QDialog a push button is auto-default unless told otherwise, so Enter could click
    // it; here Enter moves between fields.
    b->setAutoDefault(false);
    if (!Dica.isEmpty())
        b->setToolTip(Dica);
    return b;
}

}  // namespace

// The slots connected here use bo_, which is created only on the last line. That works because
// nothing in between fires them; code added before that line must not touch bo_ or call a method
// that does.
TFrmSolicitaNfEntrada::TFrmSolicitaNfEntrada(TSQLConnection* Conexao, const TNfsaidcressarcimentost* Ressarcimento,
                                             QWidget* Dono)
    : TDialogoTeclas(TDialogoTeclas::Enter, Dono), conexao_(Conexao), dado_(Ressarcimento)
{
    setObjectName(u"FrmSolicitaNfEntrada"_s);
    setWindowTitle(u"Indicação do Último Documento de Entrada"_s);
    resize(900, 620);
    auto* layout = new QVBoxLayout(this);
    pnlPrincipal = new QGroupBox(this);
    pnlPrincipal->setObjectName(u"pnlPrincipal"_s);
    auto* topo = new QGridLayout(pnlPrincipal);
    // The object names are more than labels: btnOkClick finds the control to focus by the name
    // that the validation returns, so renaming one breaks that lookup.
    const auto edit = [&](const QString& Nome, int Maximo) {
        auto* e = new QLineEdit(pnlPrincipal);
        e->setObjectName(Nome);
        if (Maximo > 0)
            e->setMaxLength(Maximo);
        return e;
    };
    edtDataIni = edit(u"edtDataIni"_s, 0);
    edtDataFim = edit(u"edtDataFim"_s, 0);
    for (QLineEdit* e : {edtDataIni, edtDataFim})
        e->setInputMask(u"99/99/9999;_"_s);
    btnProcurar = botaoSolicitaNf(pnlPrincipal, u"btnProcurar"_s, u"..."_s, u"Localizar"_s);
    edtNotaEntrada = edit(u"edtNotaEntrada"_s, 12);
    edtSerie = edit(u"edtSerie"_s, 3);
    btnIncluir = botaoSolicitaNf(pnlPrincipal, u"btnIncluir"_s, u"+"_s, u"Incluir"_s);
    PMontaLinhaPeriodo(topo, 0, pnlPrincipal, u"Período de emissão"_s, edtDataIni, edtDataFim);
    topo->addWidget(btnProcurar, 0, 4);
    topo->addWidget(new QLabel(u"Nota Fiscal de Entrada"_s, pnlPrincipal), 1, 0);
    topo->addWidget(edtNotaEntrada, 1, 1);
    topo->addWidget(new QLabel(u"Série"_s, pnlPrincipal), 1, 2);
    topo->addWidget(edtSerie, 1, 3);
    topo->addWidget(btnIncluir, 1, 4);
    grdNotasSelec = new QTableWidget(0, 5, pnlPrincipal);
    grdNotasSelec->setObjectName(u"grdNotasSelec"_s);
    grdNotasSelec->setHorizontalHeaderLabels({QString(), u"Fornecedor"_s, u"Número"_s, u"Série"_s, u"Emissão"_s});
    // The hidden first column carries the note's marker; the selection is therefore placed on
    // column 1, the first visible one.
    grdNotasSelec->setColumnHidden(0, true);
    grdItens = new QTableWidget(0, 5, pnlPrincipal);
    grdItens->setObjectName(u"grdItens"_s);
    grdItens->setHorizontalHeaderLabels({QString(), u"Código"_s, u"Descrição"_s, u"Grade"_s, u"ICMS ST"_s});
    for (QTableWidget* t : {grdNotasSelec, grdItens}) {
        t->setEditTriggers(QAbstractItemView::NoEditTriggers);
        t->setSelectionBehavior(QAbstractItemView::SelectRows);
        t->setSelectionMode(QAbstractItemView::SingleSelection);
        t->verticalHeader()->hide();
        t->setContextMenuPolicy(Qt::CustomContextMenu);
        // The filter gives the grids their own handling of Space, Tab and Ctrl+Delete.
        t->installEventFilter(this);
    }
    topo->addWidget(grdNotasSelec, 2, 0, 1, 5);
    topo->addWidget(new QLabel(u"Nota com item selecionado"_s, pnlPrincipal), 3, 0);
    topo->addWidget(new QLabel(u"Nota com item já ressarcido"_s, pnlPrincipal), 3, 1);
    topo->addWidget(new QLabel(u"Seleção de Itens"_s, pnlPrincipal), 4, 0);
    topo->addWidget(grdItens, 5, 0, 1, 5);
    topo->addWidget(new QLabel(u"Para marcar/desmarcar todos os itens use o botão direito do mouse."_s, pnlPrincipal),
                    6, 0, 1, 3);
    topo->addWidget(new QLabel(u"Item já ressarcido "_s, pnlPrincipal), 6, 3);
    edtIcmsST = edit(u"edtIcmsST"_s, 0);
    edtIcmsST->setReadOnly(true);
    topo->addWidget(new QLabel(u"ICMS ST selecionado"_s, pnlPrincipal), 7, 3);
    topo->addWidget(edtIcmsST, 7, 4);
    layout->addWidget(pnlPrincipal, 1);

    auto* sped = new QGroupBox(u" Informações para o SPED "_s, this);
    auto* gs = new QGridLayout(sped);
    const auto combo = [&](const QString& Nome, const QString& Rotulo, const QStringList& Itens, int Linha) {
        auto* c = new QComboBox(sped);
        c->setObjectName(Nome);
        c->addItems(Itens);
        // Filling a combo box selects its first entry, so the selection is taken away again. Index
        // -1 means "not answered", which algoInformado and btnOkClick tell apart from a choice.
        c->setCurrentIndex(-1);
        gs->addWidget(new QLabel(Rotulo, sped), Linha, 0);
        gs->addWidget(c, Linha, 1);
        c->installEventFilter(this);
        return c;
    };
    cmbMotivo = combo(u"cmbMotivo"_s, u"Motivo do ressarcimento"_s,
                      {u"1 - Venda para outra UF"_s, u"2 - Saída amparada por isenção ou não incidência"_s,
                       u"3 - Perda ou deterioração"_s, u"4 - Furto ou roubo"_s, u"5 - Exportação"_s,
                       u"9 - Outros"_s},
                      0);
    cmbResponsavel = combo(u"cmbResponsavel"_s, u"Responsável pela retenção do ICMS"_s,
                           {u"1 - Remetente Direto"_s, u"2 - Remetente Indireto"_s, u"3 - Próprio declarante"_s}, 1);
    // The blank first entry is a valid answer of its own: btnOkClick passes it on as an empty
    // text, while no selection is passed as no value at all.
    cmbModelo = combo(u"cmbModelo"_s, u"Modelo do documento de arrecadação"_s,
                      {QString(), u"0 - Documento estadual de arrecadação"_s, u"1 - GNRE"_s}, 2);
    edtDocumento = new QLineEdit(sped);
    edtDocumento->setObjectName(u"edtDocumento"_s);
    edtDocumento->setMaxLength(20);
    lblDocumento = new QLabel(u"Número do documento estadual de arrecadação"_s, sped);
    gs->addWidget(lblDocumento, 3, 0);
    gs->addWidget(edtDocumento, 3, 1);
    layout->addWidget(sped);

    auto* rodape = new QHBoxLayout;
    pbNotas = new QProgressBar(this);
    pbNotas->setObjectName(u"pbNotas"_s);
    stbStatus = new QLabel(this);
    stbStatus->setObjectName(u"stbStatus"_s);
    btnAjuda = botaoSolicitaNf(this, u"btnAjuda"_s, u"?"_s, u"Ajuda"_s);
    btnOk = botaoSolicitaNf(this, u"btnOk"_s, u"&Ok"_s);
    btnLimpar = botaoSolicitaNf(this, u"btnLimpar"_s, u"&Limpar"_s);
    btnSair = botaoSolicitaNf(this, u"btnSair"_s, u"&Sair"_s);
    rodape->addWidget(btnAjuda);
    rodape->addWidget(pbNotas);
    rodape->addStretch();
    for (QPushButton* b : {btnOk, btnLimpar, btnSair})
        rodape->addWidget(b);
    layout->addLayout(rodape);
    layout->addWidget(stbStatus);

    pmNotas = new QMenu(this);
    QAction* marcaNota = pmNotas->addAction(u"Marcar todos os itens dessa nota"_s);
    QAction* desmarcaNota = pmNotas->addAction(u"Desmarcar todos os itens dessa nota"_s);
    pmItens = new QMenu(this);
    QAction* marcaTodos = pmItens->addAction(u"Marcar todos"_s);
    QAction* desmarcaTodos = pmItens->addAction(u"Desmarcar todos"_s);
    connect(marcaNota, &QAction::triggered, this, [this] { MarcaItensNota(true); });
    connect(desmarcaNota, &QAction::triggered, this, [this] { MarcaItensNota(false); });
    connect(marcaTodos, &QAction::triggered, this, [this] { MarcaItens(true); });
    connect(desmarcaTodos, &QAction::triggered, this, [this] { MarcaItens(false); });
    connect(grdNotasSelec, &QWidget::customContextMenuRequested, this, [this, marcaNota](const QPoint& P) {
        const int n = grdNotasSelec->currentRow();
        // Marking a whole note is offered only for a valid row whose note has no refunded item;
        // unmarking stays available.
        marcaNota->setEnabled(n >= 0 && n < bo_->Notas().size() && !bo_->Notas().at(n).TemItemRessarcido);
        // The position arrives in viewport coordinates, so it is the viewport, not the table with
        // its headers, that converts it to the screen.
        pmNotas->popup(grdNotasSelec->viewport()->mapToGlobal(P));
    });
    connect(grdItens, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& P) { pmItens->popup(grdItens->viewport()->mapToGlobal(P)); });
    connect(grdNotasSelec, &QTableWidget::currentCellChanged, this, [this] { mostraItens(); });
    connect(grdNotasSelec->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int Coluna) {
        // Sorting moves notes to other rows, so the current note is remembered by its id before
        // the sort and looked up afterwards. If it was in row 4 and lands in row 1, row 1 becomes
        // current; with no current note the first row is taken.
        const QString atual = idNotaAtual();
        bo_->OrdenaNotas(Coluna);
        int linha = 0;
        for (int i = 0; i < bo_->Notas().size(); ++i)
            if (bo_->Notas().at(i).IdNota == atual)
                linha = i;
        mostraNotas(bo_->Notas().isEmpty() ? -1 : linha);
    });
    connect(grdItens, &QTableWidget::cellDoubleClicked, this, [this] { AlternaItemAtual(); });
    connect(cmbModelo, qOverload<int>(&QComboBox::currentIndexChanged), this, [this](int Indice) {
        // Only the entry starting with "1" (GNRE) switches the document number off and empties it.
        // With no selection the text is empty, so the field is enabled.
        const bool gnre = cmbModelo->itemText(Indice).startsWith(u'1');
        if (gnre)
            edtDocumento->clear();
        edtDocumento->setEnabled(!gnre);
        lblDocumento->setEnabled(!gnre);
    });
    for (QLineEdit* e : {edtNotaEntrada, edtSerie, edtDocumento})
        connect(e, &QLineEdit::textEdited, e, [e](const QString& T) { e->setText(T.toUpper()); });
    for (QLineEdit* e : {edtDataIni, edtDataFim, edtNotaEntrada, edtSerie, edtDocumento})
        e->installEventFilter(this);
    connect(btnProcurar, &QPushButton::clicked, this, &TFrmSolicitaNfEntrada::btnProcurarClick);
    connect(btnIncluir, &QPushButton::clicked, this, &TFrmSolicitaNfEntrada::btnIncluirClick);
    connect(btnOk, &QPushButton::clicked, this, &TFrmSolicitaNfEntrada::btnOkClick);
    connect(btnLimpar, &QPushButton::clicked, this, &TFrmSolicitaNfEntrada::LimpaTela);
    connect(btnSair, &QPushButton::clicked, this, &TFrmSolicitaNfEntrada::btnSairClick);
    connect(btnAjuda, &QPushButton::clicked, this, &TFrmSolicitaNfEntrada::btnAjudaClick);

    const auto parafat = TParametrosBO::get(conexao_)->RetornaParafat();
    // Without the parameter record the grid column stays hidden, just as when the parameter is
    // anything but "S".
    const bool grade = parafat && parafat->GetControlegrade() == u"S"_s;
    grdItens->setColumnHidden(cGrade, !grade);
    bo_ = std::make_unique<TSolicitaNfEntradaBO>(conexao_, grade);
}

TFrmSolicitaNfEntrada::~TFrmSolicitaNfEntrada() = default;

// Returns true only when the dialog was accepted with a result; on cancel the caller's record is
// left as it was, since the dialog sees it through a const pointer. An EMovanta raised on the way
// is rethrown as Exception with the same message.
bool TFrmSolicitaNfEntrada::Executar(TNfsaidcressarcimentost& Ressarcimento)
{
    // A record without items is not handed to the dialog, which then starts blank even if other
    // fields of the record are filled.
    const bool temItens = Ressarcimento.GetItens() && Ressarcimento.GetItens()->Count() > 0;
    try {
        TFrmSolicitaNfEntrada tela(TConexao::get()->GetConexao(), temItens ? &Ressarcimento : nullptr);
        if (dialogoModal::executar(tela) != QDialog::Accepted)
            return false;
        std::unique_ptr<TNfsaidcressarcimentost> r = tela.Resultado();
        if (!r)
            return false;
        // The fields are copied one by one into the existing object, so whatever is not listed
        // here keeps the caller's value. A new field of the refund has to be added to this list to
        // get out of the dialog.
        Ressarcimento.SetCodempresa(r->GetCodempresa());
        Ressarcimento.SetNumnf(r->GetNumnf());
        Ressarcimento.SetSerie(r->GetSerie());
        Ressarcimento.SetDt_emissao(r->GetDt_emissao());
        Ressarcimento.SetNumnfentrada(r->GetNumnfentrada());
        Ressarcimento.SetSerienfentrada(r->GetSerienfentrada());
        Ressarcimento.SetCodfornece(r->GetCodfornece());
        Ressarcimento.SetMotivo(r->GetMotivo());
        Ressarcimento.SetResponsavel(r->GetResponsavel());
        Ressarcimento.SetModelo(r->GetModelo());
        Ressarcimento.SetNumdoctoarrecadacao(r->GetNumdoctoarrecadacao());
        Ressarcimento.SetValoricmsst(r->GetValoricmsst());
        auto itens = std::make_unique<TColNfsaidiressarcimentost>();
        // Each extraction shortens the source list, so taking index 0 until the count is zero
        // moves the whole list in its order. The extracted pointer goes straight into a
        // unique_ptr, which passes ownership to the new collection.
        while (r->GetItens() && r->GetItens()->Count() > 0)
            itens->Add(std::unique_ptr<TNfsaidiressarcimentost>(r->GetItens()->Extrair(0)));
        Ressarcimento.SetItens(std::move(itens));
        return true;
    } catch (const EMovanta& e) {
        throw Exception(e.Message());
    }
}

// Runs on showing rather than in the constructor: the form is cleared first, and only then is an
// existing refund loaded, because LimpaTela also empties bo_.
void TFrmSolicitaNfEntrada::showEvent(QShowEvent* Evento)
{
    QDialog::showEvent(Evento);
    TThreadDataAnalyticsRest::RegistrarRotina(windowTitle());
    LimpaTela();
    if (dado_) {
        bo_->CarregaRessarcimento(*dado_);
        // Selects the entry whose first character equals that of the code: "9" picks "9 - Outros".
        // An empty code matches only a blank entry, so it selects the blank model but leaves the
        // reason and the responsible party unselected.
        const auto escolhe = [](QComboBox* C, const QString& Codigo) {
            for (int i = 0; i < C->count(); ++i)
                if (C->itemText(i).left(1) == Codigo.left(1) && (!Codigo.isEmpty() || C->itemText(i).isEmpty()))
                    return C->setCurrentIndex(i);
        };
        escolhe(cmbMotivo, dado_->GetMotivo());
        escolhe(cmbResponsavel, dado_->GetResponsavel());
        escolhe(cmbModelo, dado_->GetModelo().trimmed());
        // Must follow the choice of the model, because switching to GNRE clears this field.
        edtDocumento->setText(dado_->GetNumdoctoarrecadacao());
        mostraNotas(0);
        atualizaTotal();
        // Comes after atualizaTotal, which would otherwise decide the button's state from the
        // total alone.
        btnOk->setEnabled(true);
    }
}

// Brings the form and bo_ back to the empty state. It is the starting point of showEvent as well
// as the action of the clear button and of Esc on a filled form.
void TFrmSolicitaNfEntrada::LimpaTela()
{
    for (QLineEdit* e : {edtDataIni, edtDataFim, edtNotaEntrada, edtSerie, edtDocumento, edtIcmsST}) {
        e->clear();
        e->setEnabled(true);
    }
    edtIcmsST->setEnabled(true);
    for (QComboBox* c : {cmbMotivo, cmbResponsavel, cmbModelo})
        c->setCurrentIndex(-1);
    // bo_ has to be emptied before the grids are redrawn, since mostraNotas reads from it.
    bo_->Limpa();
    mostraNotas(-1);
    tagConsulta_ = 0;
    for (QPushButton* b : {btnOk, btnLimpar, btnSair})
        b->show();
    pnlPrincipal->setEnabled(true);
    btnOk->setEnabled(false);
    atualizaTotal();
    pbNotas->hide();
    btnProcurar->setEnabled(true);
    edtDataIni->setFocus();
}

QString TFrmSolicitaNfEntrada::idNotaAtual() const
{
    // A row is trusted only within the current size of the list; with no current row the id is
    // empty.
    const int n = grdNotasSelec->currentRow();
    return n >= 0 && n < bo_->Notas().size() ? bo_->Notas().at(n).IdNota : QString();
}

// Redraws the note grid from bo_ and makes row Atual current; a value outside the list, such as
// -1, leaves no current row. Callers that want to keep the selection pass the current row, which
// is read before the grid is emptied.
void TFrmSolicitaNfEntrada::mostraNotas(int Atual)
{
    // Blocks currentCellChanged while rows are removed and added, so that the items are not
    // redrawn for half-built states; the single mostraItens call at the end takes its place.
    const QSignalBlocker bloqueio(grdNotasSelec);
    grdNotasSelec->setRowCount(0);
    const auto& notas = bo_->Notas();
    for (int i = 0; i < notas.size(); ++i) {
        const auto& n = notas.at(i);
        grdNotasSelec->insertRow(i);
        const QStringList celulas{n.Marcador, n.Fornecedor, n.NumeroNf, n.Serie, formatoBR::data(n.Emissao.date())};
        // The marker wins over the refunded flag: a note with both is green, one with just a
        // refunded item yellow, any other white.
        const QColor cor = n.Marcador == u"S"_s ? kCorNotaMarcada : n.TemItemRessarcido ? QColor(Qt::yellow)
                                                                                        : QColor(Qt::white);
        for (int c = 0; c < celulas.size(); ++c) {
            auto* item = new QTableWidgetItem(celulas.at(c));
            item->setBackground(cor);
            item->setForeground(Qt::black);
            grdNotasSelec->setItem(i, c, item);
        }
    }
    if (Atual >= 0 && Atual < notas.size())
        grdNotasSelec->setCurrentCell(Atual, 1);
    mostraItens();
}

// Shows the items of the current note. The item row that was current is kept if the new list is
// long enough, otherwise the first is taken: coming from row 3, a note with two items starts at
// row 0.
void TFrmSolicitaNfEntrada::mostraItens()
{
    const int atual = grdItens->currentRow();
    grdItens->setRowCount(0);
    const auto& itens = bo_->Itens();
    // These are positions in the full item list of bo_, not grid rows. With the result {4, 7},
    // grid row 1 shows item 7.
    const QList<int> indices = bo_->ItensDaNota(idNotaAtual());
    for (int r = 0; r < indices.size(); ++r) {
        const auto& i = itens.at(indices.at(r));
        grdItens->insertRow(r);
        const QStringList celulas{i.Marcador == u"S"_s ? u"☑"_s : u"☐"_s, i.Codprod, i.Descprod, i.Grade,
                                  formatoBR::numero(i.IcmsST, 2)};
        for (int c = 0; c < celulas.size(); ++c) {
            auto* item = new QTableWidgetItem(celulas.at(c));
            if (c == cMarcador)
                item->setData(Qt::UserRole, i.Marcador);
            if (i.Ressarcido) {
                item->setBackground(kCorItemRessarcido);
                item->setForeground(Qt::black);
            }
            grdItens->setItem(r, c, item);
        }
    }
    if (atual >= 0 && atual < indices.size())
        grdItens->setCurrentCell(atual, cCodigo);
    else if (!indices.isEmpty())
        grdItens->setCurrentCell(0, cCodigo);
}

// To be called after any change of marks: the sum comes from bo_, and OK is enabled only while it
// is above zero.
void TFrmSolicitaNfEntrada::atualizaTotal()
{
    edtIcmsST->setText(formatoBR::numero(bo_->TotalIcmsST(), 2));
    btnOk->setEnabled(bo_->TotalIcmsST() > 0);
}

bool TFrmSolicitaNfEntrada::validaData(QLineEdit* Edit, bool Fim)
{
    // An empty masked field still returns its separators, "//", so these are removed before
    // testing for blank.
    const QString digitos = Edit->text().remove(u'/').trimmed();
    if (digitos.isEmpty()) {
        const QDate hoje = relogio::hoje();
        // A blank end date becomes today and a blank start the first of the current month: on the
        // 17th the defaults run from the 1st to the 17th. A date filled in this way is accepted
        // without the period check.
        Edit->setText(formatoBR::data(Fim ? hoje : QDate(hoje.year(), hoje.month(), 1)));
        return true;
    }
    return TFuncoesTela::ValidarPeriodo(edtDataIni, edtDataFim, u"Data Inicial"_s, u"Data Final"_s,
                                        Fim ? u"Fim"_s : u"Ini"_s, 0, true);
}

// Fills both blanks before the search, so the validation there finds two complete dates and
// compares them as a period.
void TFrmSolicitaNfEntrada::btnProcurarClick()
{
    const QDate hoje = relogio::hoje();
    if (edtDataIni->text().remove(u'/').trimmed().isEmpty())
        edtDataIni->setText(formatoBR::data(QDate(hoje.year(), hoje.month(), 1)));
    if (edtDataFim->text().remove(u'/').trimmed().isEmpty())
        edtDataFim->setText(formatoBR::data(hoje));
    consultaNotasPeriodo();
}

// Asked after each note of the load. tagConsulta_ is 0 for no request, 1 after Esc, which needs a
// confirmation, and 2 after the exit button, which stops at once.
bool TFrmSolicitaNfEntrada::ConsultaInterrompida()
{
    if (tagConsulta_ == 2)
        return true;
    if (tagConsulta_ == 1) {
        if (TMessageUtil::Confirmar(u"Deseja realmente interromper a consulta?"_s))
            return true;
        // Withdraws the refused request; otherwise the question would come back at the next note.
        tagConsulta_ = 0;
    }
    return false;
}

// Adds the notes of the period to those already listed. An interrupted load keeps what was added
// up to that point.
void TFrmSolicitaNfEntrada::consultaNotasPeriodo()
{
    // The load handles events, so this could be entered again while it runs; carregando_ turns
    // such a call away.
    if (carregando_ || !validaData(edtDataIni, false) || !validaData(edtDataFim, true))
        return;
    const QDate inicio = formatoBR::lerData(edtDataIni->text());
    const QDate fim = formatoBR::lerData(edtDataFim->text());
    pnlPrincipal->setEnabled(false);
    btnLimpar->setEnabled(false);
    stbStatus->setText(u"Aguarde, consultando notas."_s);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    bool achou = false;
    // The common way out for success, an empty result and an exception. It undoes the cursor, the
    // flags and the disabled controls, so an exit that skipped it would leave the wait cursor on
    // and, with carregando_ still set, later searches would return without doing anything.
    const auto restaura = [&] {
        QApplication::restoreOverrideCursor();
        carregando_ = false;
        tagConsulta_ = 0;
        mostraNotas(bo_->Notas().isEmpty() ? -1 : 0);
        stbStatus->clear();
        // The panel must be enabled before the focus is set below, because a disabled widget does
        // not accept it.
        pnlPrincipal->setEnabled(true);
        btnLimpar->setEnabled(true);
        edtDataIni->clear();
        edtDataFim->clear();
        pbNotas->hide();
        if (achou)
            grdNotasSelec->setFocus();
        else
            edtDataIni->setFocus();
    };
    try {
        const auto notas = bo_->NotasPeriodo(inicio, fim);
        if (!notas || notas->Count() == 0) {
            // Restored before the message, so that it does not appear under the wait cursor with
            // the form disabled.
            restaura();
            TMessageUtil::MostrarAlerta(u"Nenhuma nota encontrada nesse período."_s);
            return;
        }
        achou = true;
        stbStatus->setText(u"Listando notas, para encerrar o carregamento pressione a tecla <ESC>."_s);
        pbNotas->setRange(0, notas->Count());
        pbNotas->setValue(0);
        pbNotas->show();
        carregando_ = true;
        bo_->CarregaItensRessarcidosPeriodo(inicio, fim);
        for (const TNfentrc* n : notas->Itens()) {
            // A note can already be listed from an earlier period or from being included by
            // number; it is not added twice but still advances the progress bar.
            if (!bo_->NotaListada(*n))
                bo_->AdicionaNotaPeriodo(*n);
            pbNotas->setValue(pbNotas->value() + 1);
            // Lets the bar repaint and Esc or a click on the exit button arrive; without it
            // tagConsulta_ could not change during the loop.
            QApplication::processEvents();
            if (ConsultaInterrompida())
                break;
        }
    } catch (...) {
        restaura();
        throw;
    }
    restaura();
}

// Includes one note by number and series, both required. A warning can accompany an inclusion, so
// the notice and the inclusion are handled separately.
void TFrmSolicitaNfEntrada::btnIncluirClick()
{
    if (edtNotaEntrada->text().trimmed().isEmpty()) {
        TMessageUtil::MostrarAlerta(u"Informe o número da nota fiscal."_s, edtNotaEntrada);
        return;
    }
    if (edtSerie->text().trimmed().isEmpty()) {
        TMessageUtil::MostrarAlerta(u"Informe a série da nota fiscal."_s, edtSerie);
        return;
    }
    const int antes = static_cast<int>(bo_->Notas().size());
    const auto r = bo_->IncluiNota(edtNotaEntrada->text().trimmed(), QString(), edtSerie->text().trimmed());
    // The focus returns to the number only if the typed values stay for correction; when they are
    // about to be cleared no control is named.
    if (!r.Aviso.isEmpty())
        TMessageUtil::MostrarAlerta(r.Aviso, r.Incluiu || r.LimpaEdits ? nullptr : edtNotaEntrada);
    if (r.Incluiu || r.LimpaEdits) {
        edtNotaEntrada->clear();
        edtSerie->clear();
    }
    if (r.Incluiu)
        mostraNotas(antes == 0 ? 0 : antes);
}

// Shared by double click and Space. The grid row is translated into an item position of bo_, which
// does the switching and asks its questions through the callback; a text it returns is shown as a
// warning.
void TFrmSolicitaNfEntrada::AlternaItemAtual()
{
    const int r = grdItens->currentRow();
    const QList<int> indices = bo_->ItensDaNota(idNotaAtual());
    if (r < 0 || r >= indices.size())
        return;
    const QString aviso =
        bo_->AlternaItem(indices.at(r), [](const QString& P) { return TMessageUtil::Confirmar(P); });
    if (!aviso.isEmpty())
        TMessageUtil::MostrarAlerta(aviso);
    // The note grid is redrawn too, since the switch can change the note's marker and with it the
    // colour.
    mostraNotas(grdNotasSelec->currentRow());
    grdItens->setCurrentCell(r, cCodigo);
    atualizaTotal();
}

// Serves the note grid's menu and acts on the current note; bo_ asks through the callback, and
// both grids are redrawn from what it actually changed.
void TFrmSolicitaNfEntrada::MarcaItensNota(bool Marcar)
{
    bo_->MarcaItensNota(idNotaAtual(), Marcar, [](const QString& P) { return TMessageUtil::Confirmar(P); });
    mostraNotas(grdNotasSelec->currentRow());
    atualizaTotal();
    btnOk->setEnabled(true);
}

// Serves the item grid's menu. Here the OK button is left to the new total.
void TFrmSolicitaNfEntrada::MarcaItens(bool Marcar)
{
    bo_->MarcaItens(idNotaAtual(), Marcar, [](const QString& P) { return TMessageUtil::Confirmar(P); });
    mostraNotas(grdNotasSelec->currentRow());
    atualizaTotal();
}

// Checks the SPED details and builds the refund; the dialog closes only if one was built,
// otherwise it stays open with the marks intact.
void TFrmSolicitaNfEntrada::btnOkClick()
{
    // Keeps "nothing selected" apart from the blank entry, which would both read as an empty text.
    const std::optional<QString> modelo =
        cmbModelo->currentIndex() < 0 ? std::nullopt : std::optional<QString>(cmbModelo->currentText());
    const auto recusa = bo_->ValidaInformacoesSped(cmbMotivo->currentText(), cmbResponsavel->currentText(), modelo,
                                                   edtDocumento->text());
    if (recusa) {
        // A refused document number is emptied before the warning, so the clerk types it anew.
        if (recusa->Controle == u"edtDocumento"_s)
            edtDocumento->clear();
        TMessageUtil::MostrarAlerta(recusa->Texto, findChild<QWidget*>(recusa->Controle));
        return;
    }
    resultado_ = bo_->GeraRessarcimento(cmbMotivo->currentText(), cmbResponsavel->currentText(),
                                        modelo.value_or(QString()), edtDocumento->text());
    if (resultado_)
        accept();
}

// During a load this only requests the stop, and the dialog remains open; leaving takes another
// click once the loop has ended. Otherwise a confirmation is asked as soon as items are listed,
// marked or not.
void TFrmSolicitaNfEntrada::btnSairClick()
{
    if (carregando_) {
        tagConsulta_ = 2;
        return;
    }
    if (!bo_->Itens().isEmpty() &&
        !TMessageUtil::Confirmar(
            u"Confirma a finalização da tela descartando as informações selecionadas (S/N)?"_s))
        return;
    reject();
}

void TFrmSolicitaNfEntrada::btnAjudaClick()
{
    TMessageUtil::MostrarInformacao(
        u"Indicação do último documento de entrada\r\r"
        "- As notas fiscais de entrada podem ser localizadas por período de emissão ou por uma nota específica, "
        "através dos botões de pesquisa e inclusão posicionados no topo da tela.\r"
        "- Os itens são marcados e desmarcados com o botão direito do mouse.\r"
        "- Somente são listadas as notas fiscais de entrada que possuem valor de ICMS ST.\r"
        "- Itens ressarcidos anteriormente não podem ser selecionados.\r"
        "- As notas com itens selecionados ou com itens já ressarcidos são identificadas por cores."_s);
}

// Decides whether Esc clears or leaves. The period dates do not count, nor does the blank model
// entry, while listed items do.
bool TFrmSolicitaNfEntrada::algoInformado() const
{
    return !edtNotaEntrada->text().trimmed().isEmpty() || !edtSerie->text().trimmed().isEmpty() ||
           cmbMotivo->currentIndex() >= 0 || cmbResponsavel->currentIndex() >= 0 ||
           (cmbModelo->currentIndex() >= 0 && !cmbModelo->currentText().isEmpty()) ||
           !edtDocumento->text().trimmed().isEmpty() || !bo_->Itens().isEmpty();
}

// Makes the keyboard walk through the fields. A return of true swallows the key, so the widget's
// own reaction does not follow.
bool TFrmSolicitaNfEntrada::eventFilter(QObject* Objeto, QEvent* Evento)
{
    if (Evento->type() != QEvent::KeyPress)
        return QDialog::eventFilter(Objeto, Evento);
    const auto* k = static_cast<QKeyEvent*>(Evento);
    const int tecla = k->key();
    if (Objeto == grdItens && tecla == Qt::Key_Space) {
        AlternaItemAtual();
        return true;
    }
    // Ctrl+Delete is swallowed on both grids without any effect.
    if ((Objeto == grdItens || Objeto == grdNotasSelec) && tecla == Qt::Key_Delete &&
        (k->modifiers() & Qt::ControlModifier))
        return true;
    // Tab in the item grid would otherwise go from cell to cell; it jumps to the SPED details.
    if (tecla == Qt::Key_Tab && (Objeto == grdItens || Objeto == btnIncluir)) {
        cmbMotivo->setFocus();
        return true;
    }
    if (tecla == Qt::Key_Tab && Objeto == grdNotasSelec) {
        focusNextChild();
        return true;
    }
    // With the list of a combo box open, the arrows must choose an entry; with it closed they
    // change the field instead of the value. In the grids they keep moving between rows.
    const bool lista = qobject_cast<QComboBox*>(Objeto) && static_cast<QComboBox*>(Objeto)->view()->isVisible();
    if ((tecla == Qt::Key_Up || tecla == Qt::Key_Down) && !lista && Objeto != grdItens && Objeto != grdNotasSelec) {
        if (tecla == Qt::Key_Up)
            focusPreviousChild();
        else
            focusNextChild();
        return true;
    }
    if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
        // A date refused by the check keeps the focus, because the key ends here before the step
        // to the next field.
        if ((Objeto == edtDataIni || Objeto == edtDataFim) && !validaData(static_cast<QLineEdit*>(Objeto),
                                                                          Objeto == edtDataFim))
            return true;
        focusNextChild();
        return true;
    }
    return QDialog::eventFilter(Objeto, Evento);
}

// Esc is kept from the base class, where QDialog would close at once. It asks to stop a running
// load, else clears a filled form, else leaves; so on a filled form the first Esc clears and the
// next one closes.
void TFrmSolicitaNfEntrada::keyPressEvent(QKeyEvent* Evento)
{
    if (Evento->key() != Qt::Key_Escape)
        TDialogoTeclas::keyPressEvent(Evento);
    else if (carregando_)
        tagConsulta_ = 1;
    else if (algoInformado())
        LimpaTela();
    else
        btnSairClick();
}
