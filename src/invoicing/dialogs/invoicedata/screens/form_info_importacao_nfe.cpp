/*
 * Edits the import declaration of an invoice and the import values of each of its items. FExecutar
 * copies the caller's data into the fields and into linhas_, the working rows behind the grid, and
 * the caller's object changes only after OK. One row at a time is edited in the item fields, with
 * editando_ holding its index or -1. AFRMM and SISCOMEX apply to the first transport route alone,
 * and their header amounts must match the sums over linhas_, which rateia can bring about. grava
 * finally copies the result back and saves it.
 */
#include "invoicing/dialogs/invoicedata/screens/form_info_importacao_nfe.h"

#include "core/funcoes/relogio.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "core/rede/thread_data_analytics_rest.h"
#include "core/screens/dialogo_modal.h"
#include "core/screens/num_edit.h"
#include "core/texto/formato_br.h"
#include "core/texto/preenchimento.h"
#include "core/texto/rotinas_texto.h"
#include "core/validacoes/validacoes.h"
#include "invoicing/dialogs/invoicedata/info_importacao_bo.h"
#include "invoicing/dialogs/screens/guarda_dialogo.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <cmath>

namespace infoImportacaoTela {

// Smaller than one cent, so it absorbs the noise of summing doubles without hiding a real
// difference of 0.01.
constexpr double kTolerancia = 0.001;

// A date in 1899 or earlier counts as not filled in and shows as blank, like an invalid one.
QString dataTexto(const QDateTime& Data)
{
    return Data.isValid() && Data.date().year() > 1899 ? formatoBR::data(Data.date()) : QString();
}

}  // namespace infoImportacaoTela

using namespace infoImportacaoTela;

TFormInfoImportacaoNFE::TFormInfoImportacaoNFE(QWidget* Dono, TSQLConnection* Conexao)
    : TDialogoTeclas(TDialogoTeclas::Enter, Dono), conexao_(Conexao)
{
    setObjectName(QStringLiteral("FormInfoImportacaoNFE"));
    setWindowTitle(QStringLiteral("Declaração de Importação de NF-e"));
    setFixedSize(760, 560);
    auto* doc = new QGroupBox(QStringLiteral("Documento"), this);
    doc->setGeometry(8, 8, 744, 120);
    auto rotulo = [](QWidget* Pai, const QString& Texto, int x, int y) {
        (new QLabel(Texto, Pai))->setGeometry(x, y, 170, 16);
    };
    auto edit = [](QWidget* Pai, const QString& Nome, int x, int y, int w) {
        auto* e = new QLineEdit(Pai);
        e->setObjectName(Nome);
        e->setGeometry(x, y, w, 21);
        return e;
    };
    auto num = [](QWidget* Pai, const QString& Nome, int x, int y) {
        auto* e = new TNumEdit(Pai);
        e->setObjectName(Nome);
        e->SetDecimals(2);
        e->setGeometry(x, y, 110, 21);
        return e;
    };
    rotulo(doc, QStringLiteral("Número importação"), 8, 18);
    DocumentoImportacao = edit(doc, QStringLiteral("DocumentoImportacao"), 8, 34, 110);
    DocumentoImportacao->setMaxLength(10);
    rotulo(doc, QStringLiteral("Data de registro"), 126, 18);
    DataRegistro = edit(doc, QStringLiteral("DataRegistro"), 126, 34, 90);
    rotulo(doc, QStringLiteral("Data do Desembaraço"), 224, 18);
    DataDesembaraco = edit(doc, QStringLiteral("DataDesembaraco"), 224, 34, 90);
    for (QLineEdit* d : {DataRegistro, DataDesembaraco})
        d->setInputMask(QStringLiteral("99/99/9999"));
    rotulo(doc, QStringLiteral("Via de Transp."), 322, 18);
    cbViaTransp = new QComboBox(doc);
    cbViaTransp->setObjectName(QStringLiteral("cbViaTransp"));
    cbViaTransp->setGeometry(322, 34, 220, 21);
    // The position carries meaning: carrega and grava convert between index and ViaTransporte by
    // adding or taking 1, and index 0 is the route that opens AFRMM and SISCOMEX. Inserting or
    // reordering entries would change what is saved.
    cbViaTransp->addItems({QStringLiteral("01: Marítima"), QStringLiteral("02: Fluvial"), QStringLiteral("03: Lacustre"),
                           QStringLiteral("04: Aérea"), QStringLiteral("05: Postal"), QStringLiteral("06: Ferroviária"),
                           QStringLiteral("07: Rodoviária"), QStringLiteral("08: Conduto / Rede Transmissão"),
                           QStringLiteral("09: Meios Próprios"), QStringLiteral("10: Entrada / Saída ficta"),
                           QStringLiteral("11:Courier "), QStringLiteral("12:Handcarry ")});
    cbViaTransp->setCurrentIndex(-1);
    rotulo(doc, QStringLiteral("Local de desembaraço"), 8, 64);
    LocalDesembaraco = edit(doc, QStringLiteral("LocalDesembaraco"), 8, 80, 300);
    LocalDesembaraco->setMaxLength(60);
    rotulo(doc, QStringLiteral("UF"), 316, 64);
    UF = new QComboBox(doc);
    UF->setObjectName(QStringLiteral("UF"));
    UF->setGeometry(316, 80, 60, 21);
    rotulo(doc, QStringLiteral("Valor AFRMM"), 384, 64);
    VlAFRMM = num(doc, QStringLiteral("VlAFRMM"), 384, 80);
    rotulo(doc, QStringLiteral("Valor SISCOMEX"), 502, 64);
    edtVlSiscomex = num(doc, QStringLiteral("edtVlSiscomex"), 502, 80);

    auto* item = new QGroupBox(this);
    item->setGeometry(8, 132, 744, 130);
    rotulo(item, QStringLiteral("Produto"), 8, 8);
    CodProduto = edit(item, QStringLiteral("CodProduto"), 8, 24, 70);
    MostraProduto = edit(item, QStringLiteral("MostraProduto"), 82, 24, 260);
    rotulo(item, QStringLiteral("Fabricante"), 350, 8);
    CodFabricante = edit(item, QStringLiteral("CodFabricante"), 350, 24, 70);
    CodFabricante->setMaxLength(8);
    MostraFabricante = edit(item, QStringLiteral("MostraFabricante"), 424, 24, 260);
    for (QLineEdit* e : {CodProduto, MostraProduto, MostraFabricante})
        e->setReadOnly(true);
    // Each entry ties a member pointer to its object name and caption, so the loop below creates
    // the field and stores it in that member.
    const struct {
        TNumEdit** campo;
        const char* nome;
        const char* rotulo;
    } valores[] = {{&BaseImposto, "BaseImposto", "Base de calc. imposto importação"},
                   {&Imposto, "Imposto", "Imposto importação"},
                   {&Despesas, "Despesas", "Despesas aduaneiras"},
                   {&ImpostoOpFinanceira, "ImpostoOpFinanceira", "Imposto op. finan."},
                   {&BasePisCoFins, "BasePisCoFins", "Base de calc. Pis/Cofins"},
                   {&edtAFRMMItem, "edtAFRMMItem", "AFRMM"},
                   {&edtSiscomexItem, "edtSiscomexItem", "SISCOMEX"}};
    int x = 8;
    for (const auto& v : valores) {
        rotulo(item, QString::fromUtf8(v.rotulo), x, 52);
        *v.campo = num(item, QString::fromLatin1(v.nome), x, 68);
        (*v.campo)->setFixedWidth(98);
        // Seven fields of width 98 at steps of 104 start at 8 and end at 730, inside the group's
        // 744.
        x += 104;
    }
    for (TNumEdit* e : {BaseImposto, Imposto, Despesas, ImpostoOpFinanceira, BasePisCoFins}) {
        // setText does not raise textEdited, so the correction does not call this again.
        connect(e, &QLineEdit::textEdited, e, [e](const QString& Texto) {
            const QString limpo = FRetiraNaoNumericos(Texto);
            if (limpo != Texto)
                e->setText(limpo);
        });
    }
    btConfirma = new QPushButton(QStringLiteral("&F11 - Co&nfirma"), item);
    btConfirma->setObjectName(QStringLiteral("btConfirma"));
    btConfirma->setGeometry(540, 98, 100, 25);
    BtCancelarItem = new QPushButton(QStringLiteral("&Cancelar"), item);
    BtCancelarItem->setObjectName(QStringLiteral("BtCancelarItem"));
    BtCancelarItem->setGeometry(644, 98, 90, 25);

    GridItens = new QTableWidget(0, 10, this);
    GridItens->setObjectName(QStringLiteral("GridItens"));
    GridItens->setHorizontalHeaderLabels({QStringLiteral("Cód. Prod"), QStringLiteral("Descrição"),
                                          QStringLiteral("Base Imposto"), QStringLiteral("Imposto"),
                                          QStringLiteral("Despesas"), QStringLiteral("Imposto Op. Fin."),
                                          QStringLiteral("Base Pis/Cofins"), QStringLiteral("AFRMM"),
                                          QStringLiteral("SISCOMEX"), QStringLiteral("Fabricante")});
    GridItens->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GridItens->setSelectionBehavior(QAbstractItemView::SelectRows);
    GridItens->setSelectionMode(QAbstractItemView::SingleSelection);
    GridItens->setGeometry(8, 268, 744, 230);
    // The dialog watches the grid's events to catch the Space key and the focus changes.
    GridItens->installEventFilter(this);
    LabelAviso = new QLabel(QStringLiteral("Tecle (Espaço) ou duplo clique no item para alterar"), this);
    LabelAviso->setObjectName(QStringLiteral("LabelAviso"));
    LabelAviso->setGeometry(8, 506, 360, 18);
    LabelAviso->setVisible(false);
    BtOk = new QPushButton(QStringLiteral("F12 - &OK"), this);
    BtOk->setObjectName(QStringLiteral("BtOk"));
    BtOk->setGeometry(560, 526, 90, 28);
    BtCancelar = new QPushButton(QStringLiteral("&Cancelar"), this);
    BtCancelar->setObjectName(QStringLiteral("BtCancelar"));
    BtCancelar->setGeometry(660, 526, 90, 28);
    for (QPushButton* b : {btConfirma, BtCancelarItem, BtOk, BtCancelar})
        b->setAutoDefault(false);

    // The states other than "EX".
    UF->addItems(TInfoImportacaoBO::Estados(conexao_));
    // Starts without a state, so testesDocumento can tell that none was chosen.
    UF->setCurrentIndex(-1);

    connect(DocumentoImportacao, &QLineEdit::textEdited, this, [this](const QString& Texto) {
        const QString digitos = FSomenteDigitos(Texto);
        if (digitos != Texto)
            DocumentoImportacao->setText(digitos);
    });
    connect(cbViaTransp, &QComboBox::currentIndexChanged, this, &TFormInfoImportacaoNFE::mudaVia);
    // Typing another code blanks the description, so the old manufacturer's name is not shown
    // beside a new code. testaFabricante fills it again.
    connect(CodFabricante, &QLineEdit::textEdited, MostraFabricante, &QLineEdit::clear);
    connect(CodFabricante, &QLineEdit::returnPressed, this, [this] { testaFabricante(true); });
    // Leaving the field spreads the amount when the items have no shares yet. PRateiaAFRMM is
    // called without forcing, and a difference left over is dealt with at OK.
    connect(VlAFRMM, &QLineEdit::editingFinished, this, [this] {
        if (VlAFRMM->Value() > kTolerancia)
            PRateiaAFRMM(false);
    });
    connect(edtVlSiscomex, &QLineEdit::editingFinished, this, [this] {
        if (edtVlSiscomex->Value() > kTolerancia)
            PRateiaSISCOMEX(false);
    });
    connect(GridItens, &QTableWidget::cellDoubleClicked, this, [this] { editaItem(); });
    connect(btConfirma, &QPushButton::clicked, this, &TFormInfoImportacaoNFE::confirmaItem);
    connect(BtCancelarItem, &QPushButton::clicked, this, &TFormInfoImportacaoNFE::cancelaItem);
    connect(BtOk, &QPushButton::clicked, this, [this] { guardaDialogo([this] { ok(); }); });
    connect(BtCancelar, &QPushButton::clicked, this, &QDialog::reject);
    habilitaItem(false);
    // The selection was cleared before the signal was connected, so the fields tied to the route
    // are set up by this direct call.
    mudaVia();
}

// Shows the dialog and returns the same object it was given. Null comes straight back without a
// dialog, and a cancelled dialog leaves the object as it was.
std::shared_ptr<TInfoImportacaoNFE> TFormInfoImportacaoNFE::FExecutar(std::shared_ptr<TInfoImportacaoNFE> Dados)
{
    if (!Dados)
        return Dados;
    carrega(*Dados);
    DocumentoImportacao->setFocus();
    if (dialogoModal::executar(*this) == QDialog::Accepted)
        grava(*Dados);
    return Dados;
}

void TFormInfoImportacaoNFE::carrega(const TInfoImportacaoNFE& d)
{
    DocumentoImportacao->setText(d.NumeroDI.trimmed());
    DataRegistro->setText(dataTexto(d.DtRegDI));
    DataDesembaraco->setText(dataTexto(d.DataDesembaraco));
    LocalDesembaraco->setText(d.LocalDesembaraco.trimmed());
    UF->setCurrentIndex(UF->findText(d.UFDesembaraco.trimmed()));
    // Routes 1 to 12 select their entry. Another value, such as 0 for none, leaves the list
    // without a choice, and testesDocumento will then ask for one.
    if (d.ViaTransporte > 0 && d.ViaTransporte <= cbViaTransp->count())
        cbViaTransp->setCurrentIndex(d.ViaTransporte - 1);
    // For the other routes the two amounts are not loaded and keep the 0 that mudaVia gave them.
    if (d.ViaTransporte == 1) {
        VlAFRMM->SetValue(d.ValorAFRMM);
        edtVlSiscomex->SetValue(d.ValorSiscomex);
    }
    // The rows are copies, so edits and apportioning can be dropped by cancelling. Row i of the
    // grid always shows linhas_[i], and the methods below rely on that match.
    linhas_.clear();
    for (int i = 0; i < d.QuantidadeProdutos(); ++i)
        linhas_ << *d.GetProduto(i);
    GridItens->setRowCount(linhas_.size());
    for (int i = 0; i < linhas_.size(); ++i)
        mostraLinha(i);
    if (!linhas_.isEmpty())
        GridItens->setCurrentCell(0, 0);
}

// Rewrites one grid row from linhas_. The texts follow the order of the header labels set in the
// constructor. setItem takes ownership of the new cell and deletes the one it replaces, so the
// method can be repeated for a row.
void TFormInfoImportacaoNFE::mostraLinha(int Linha)
{
    const TProdutoAdicao& p = linhas_[Linha];
    const QStringList textos = {p.CodProd,
                                p.Descricao,
                                formatoBR::numero(p.VlrBCII, 2),
                                formatoBR::numero(p.VlrII, 2),
                                formatoBR::numero(p.VlrDespAdu, 2),
                                formatoBR::numero(p.VlrIOF, 2),
                                formatoBR::numero(p.VlrBCPisCofins, 2),
                                formatoBR::numero(p.AFRMMItem, 2),
                                formatoBR::numero(p.SISCOMEXItem, 2),
                                p.DescricaoFabricante};
    for (int c = 0; c < textos.size(); ++c)
        GridItens->setItem(Linha, c, new QTableWidgetItem(textos[c]));
}

// Opens or locks the item fields as a group. The item's AFRMM and SISCOMEX need the first route as
// well, the same rule mudaVia applies when the route changes.
void TFormInfoImportacaoNFE::habilitaItem(bool Habilita)
{
    for (QWidget* w : std::initializer_list<QWidget*>{CodFabricante, BaseImposto, Imposto, Despesas,
                                                      ImpostoOpFinanceira, BasePisCoFins, btConfirma, BtCancelarItem})
        w->setEnabled(Habilita);
    const bool maritima = cbViaTransp->currentIndex() == 0;
    edtAFRMMItem->setEnabled(Habilita && maritima);
    edtSiscomexItem->setEnabled(Habilita && maritima);
}

// Fills the item fields without touching editando_, so ok can use it to check a row without
// starting an edit.
void TFormInfoImportacaoNFE::carregaCamposItem(int Linha)
{
    const TProdutoAdicao& p = linhas_[Linha];
    CodProduto->setText(p.CodProd);
    MostraProduto->setText(p.Descricao);
    CodFabricante->setText(p.CodFabric);
    MostraFabricante->setText(p.DescricaoFabricante);
    BaseImposto->SetValue(p.VlrBCII);
    Imposto->SetValue(p.VlrII);
    Despesas->SetValue(p.VlrDespAdu);
    ImpostoOpFinanceira->SetValue(p.VlrIOF);
    BasePisCoFins->SetValue(p.VlrBCPisCofins);
    edtAFRMMItem->SetValue(p.AFRMMItem);
    edtSiscomexItem->SetValue(p.SISCOMEXItem);
}

void TFormInfoImportacaoNFE::editaItem()
{
    const int linha = GridItens->currentRow();
    // An empty grid reports row -1, which would be out of range for linhas_.
    if (linha < 0 || linha >= linhas_.size())
        return;
    editando_ = linha;
    carregaCamposItem(linha);
    habilitaItem(true);
    CodFabricante->setFocus();
}

// Ends the item edit without saving: the fields are emptied and locked, and linhas_ keeps its
// values. confirmaItem also calls it, after it has copied the fields.
void TFormInfoImportacaoNFE::cancelaItem()
{
    editando_ = -1;
    for (QLineEdit* e : std::initializer_list<QLineEdit*>{CodProduto, MostraProduto, CodFabricante, MostraFabricante})
        e->clear();
    for (TNumEdit* e : {BaseImposto, Imposto, Despesas, ImpostoOpFinanceira, BasePisCoFins, edtAFRMMItem,
                        edtSiscomexItem})
        e->SetValue(0);
    habilitaItem(false);
    GridItens->setFocus();
}

void TFormInfoImportacaoNFE::confirmaItem()
{
    // Without an item being edited this does nothing, so F11 is harmless then. The declaration
    // number is required already at the first item.
    if (editando_ < 0 || !testesItem(false) || !testaNumero(QStringLiteral("Número importação deve ser preenchido.")))
        return;
    TProdutoAdicao& p = linhas_[editando_];
    p.VlrBCII = BaseImposto->Value();
    p.VlrII = Imposto->Value();
    p.VlrDespAdu = Despesas->Value();
    p.VlrIOF = ImpostoOpFinanceira->Value();
    p.VlrBCPisCofins = BasePisCoFins->Value();
    p.AFRMMItem = edtAFRMMItem->Value();
    p.SISCOMEXItem = edtSiscomexItem->Value();
    p.CodFabric = CodFabricante->text();
    p.DescricaoFabricante = MostraFabricante->text();
    // Must come before cancelaItem, which sets editando_ to -1 and empties the fields.
    mostraLinha(editando_);
    cancelaItem();
}

// Shows the warning, moves to the field if it can take the focus, and returns false, so that a
// check can warn and refuse in one return statement.
bool TFormInfoImportacaoNFE::falha(const QString& Mensagem, QWidget* Campo)
{
    TMessageUtil::MostrarAlerta(Mensagem);
    if (Campo && Campo->isEnabled())
        Campo->setFocus();
    return false;
}

bool TFormInfoImportacaoNFE::testaFabricante(bool Enter)
{
    (void)Enter;
    if (CodFabricante->text().trimmed().isEmpty())
        return falha(QStringLiteral("Fabricante não pode ficar em branco."), CodFabricante);
    // The lookup expects the padded code, so "12" is searched as "00012", and that form stays in
    // the field.
    CodFabricante->setText(FStrZero(CodFabricante->text().trimmed(), 5));
    const QString descricao = TInfoImportacaoBO::DescricaoFabricante(conexao_, CodFabricante->text());
    if (descricao.isEmpty())
        return falha(QStringLiteral("Fabricante não cadastrado."), CodFabricante);
    MostraFabricante->setText(descricao);
    return true;
}

// Checks the item fields as they stand on screen, not a row of linhas_. The manufacturer is
// mandatory, while a base or tax of zero is allowed once the user confirms it.
bool TFormInfoImportacaoNFE::testesItem(bool Enter)
{
    if (!testaFabricante(Enter))
        return false;
    if (BaseImposto->Value() <= 0
        && !TMessageUtil::Confirmar(
            QStringLiteral("Base de cálculo imposto importação está zerada. Deseja prosseguir?"))) {
        BaseImposto->setFocus();
        return false;
    }
    if (Imposto->Value() <= 0
        && !TMessageUtil::Confirmar(QStringLiteral("Imposto importação está zerado. Deseja prosseguir?"))) {
        Imposto->setFocus();
        return false;
    }
    return true;
}

bool TFormInfoImportacaoNFE::testaNumero(const QString& Vazio)
{
    const QString numero = DocumentoImportacao->text().trimmed();
    if (numero.isEmpty())
        return falha(Vazio, DocumentoImportacao);
    // Ten digits, the field's limit, fit a 64-bit integer. "0000000000" is filled in but still
    // refused here.
    if (numero.toLongLong() <= 0)
        return falha(QStringLiteral("Número importação deve ser maior que zero (0)."), DocumentoImportacao);
    return true;
}

namespace {

// One source for the texts, since testesDocumento and testaValorCabecalho both refuse negative
// amounts.
QString valorImportacaoNegativo(bool Siscomex)
{
    return Siscomex ? QStringLiteral("Valor do SISCOMEX não pode ser negativo.")
                    : QStringLiteral("Valor do AFRMM não pode ser negativo.");
}

}  // namespace

// Compares a header amount with the sum of its shares in linhas_. It returns false even after it
// has put the two in agreement, so the user sees the new values and has to press OK again.
bool TFormInfoImportacaoNFE::testaValorCabecalho(bool Siscomex)
{
    TNumEdit* cabecalho = Siscomex ? edtVlSiscomex : VlAFRMM;
    // A disabled amount belongs to a route without these charges, so there is nothing to compare.
    if (!cabecalho->isEnabled())
        return true;
    if (cabecalho->Value() < 0)
        return falha(valorImportacaoNegativo(Siscomex), cabecalho);
    double soma = 0;
    for (const TProdutoAdicao& p : linhas_)
        soma += Siscomex ? p.SISCOMEXItem : p.AFRMMItem;
    // For a header of 10.00 and items of 3.33 each in three rows, the sum is 9.99 and the
    // difference of 0.01 exceeds the tolerance. Accepting the question spreads 10.00 again;
    // refusing it sets the header to 9.99.
    if (std::fabs(cabecalho->Value() - soma) <= kTolerancia)
        return true;
    const QString diferente = Siscomex ? QStringLiteral("Valor do SISCOMEX deve ser igual ao total lançado nos itens.")
                                       : QStringLiteral("Valor do AFRMM deve ser igual ao total lançado nos itens.");
    const QString rateio =
        Siscomex ? QStringLiteral("Valor do SISCOMEX deve ser igual ao total lançado nos itens.\rDeseja realizar o "
                                  "rateio do valor ")
                 : QStringLiteral("Valor do AFRMM deve ser igual ao total lançado nos itens.\rDeseja realizar o "
                                  "rateio do valor ");
    if (cabecalho->Value() > kTolerancia) {
        if (TMessageUtil::Confirmar(rateio + formatoBR::numero(cabecalho->Value(), 2) + QStringLiteral(" digitado?")))
            rateia(true, Siscomex);
        else
            cabecalho->SetValue(soma);
    } else {
        // A header of zero offers nothing to spread, so it simply takes the sum of the items.
        TMessageUtil::MostrarAlerta(diferente);
        cabecalho->SetValue(soma);
    }
    cabecalho->setFocus();
    return false;
}

// Checks the header fields and stops at the first refusal, which leaves the focus on that field.
// The comparison with the items comes last because it may alter amounts.
bool TFormInfoImportacaoNFE::testesDocumento()
{
    if (!testaNumero(QStringLiteral("Número importação não pode ficar em branco.")))
        return false;
    QString registro = DataRegistro->text();
    if (!FValidaData(registro, true, QStringLiteral("Data de registro"), false, DataRegistro)) {
        // Whatever the check left in registro goes back to the field, both here and when the date
        // is accepted.
        DataRegistro->setText(registro);
        DataRegistro->setFocus();
        return false;
    }
    DataRegistro->setText(registro);
    QString desembaraco = DataDesembaraco->text();
    bool valida = FValidaData(desembaraco, true, QStringLiteral("Data do desembaraço"), false, DataDesembaraco);
    DataDesembaraco->setText(desembaraco);
    // The limits are tested on a valid date only. A date outside them is erased, so it has to be
    // typed again.
    if (valida) {
        const QString recusa = TInfoImportacaoBO::VerificaDataDesembaraco(formatoBR::lerData(desembaraco), relogio::hoje());
        if (!recusa.isEmpty()) {
            TMessageUtil::MostrarAlerta(recusa);
            DataDesembaraco->clear();
            valida = false;
        }
    }
    if (!valida) {
        DataDesembaraco->setFocus();
        return false;
    }
    if (LocalDesembaraco->text().trimmed().isEmpty())
        return falha(QStringLiteral("Local de desembaraço não pode ficar em branco."), LocalDesembaraco);
    if (UF->currentText().trimmed().isEmpty())
        return falha(QStringLiteral("UF não pode ficar em branco."), UF);
    if (cbViaTransp->currentIndex() < 0)
        return falha(QStringLiteral("Via de transporte não informada."), cbViaTransp);
    // Both signs are checked before either sum, so a negative SISCOMEX is reported before a
    // question about AFRMM can come up.
    for (TNumEdit* e : {VlAFRMM, edtVlSiscomex})
        if (e->isEnabled() && e->Value() < 0)
            return falha(valorImportacaoNegativo(e == edtVlSiscomex), e);
    // SISCOMEX is compared once AFRMM agrees, so one question at most appears for each OK.
    return testaValorCabecalho(false) && testaValorCabecalho(true);
}

// Spreads a header amount over linhas_ in proportion to TOTALITEM. An amount of 100.00 over items
// of 300 and 100 gives 75.00 and 25.00. Unless Forcar is set, rows that already carry shares are
// left alone, which protects values entered by hand.
void TFormInfoImportacaoNFE::rateia(bool Forcar, bool Siscomex)
{
    try {
        // Returns a reference to the chosen member, so the same lambda reads the old share and
        // writes the new one.
        auto parte = [Siscomex](TProdutoAdicao& p) -> double& { return Siscomex ? p.SISCOMEXItem : p.AFRMMItem; };
        double ja = 0;
        QList<double> totais;
        for (TProdutoAdicao& p : linhas_) {
            ja += parte(p);
            totais << p.TOTALITEM;
        }
        if (!Forcar && ja > kTolerancia)
            return;
        // An open edit still shows the old share, and confirming it later would write that back
        // over the new one, so the edit is dropped first.
        if (editando_ >= 0)
            cancelaItem();
        const QList<double> partes =
            TInfoImportacaoBO::Rateia((Siscomex ? edtVlSiscomex : VlAFRMM)->Value(), totais);
        // Rateia gives no shares for an amount within the tolerance, and then the rows stay as
        // they are.
        for (int i = 0; i < partes.size() && i < linhas_.size(); ++i) {
            parte(linhas_[i]) = partes[i];
            mostraLinha(i);
        }
    } catch (const std::exception& e) {
        // The cause is wrapped in a message that names the charge, since both charges share this
        // code.
        throw Exception((Siscomex ? QStringLiteral("Ocorreu um erro ao ratear o SISCOMEX entre os itens.\rMotivo: ")
                                  : QStringLiteral("Ocorreu um erro ao ratear o AFRMM entre os itens.\rMotivo: "))
                        + MensagemDe(e));
    }
}

// Applies the route to the four AFRMM and SISCOMEX fields. A route other than the first empties
// and locks them.
void TFormInfoImportacaoNFE::mudaVia()
{
    const bool maritima = cbViaTransp->currentIndex() == 0;
    for (TNumEdit* e : {VlAFRMM, edtVlSiscomex, edtAFRMMItem, edtSiscomexItem}) {
        if (!maritima)
            e->SetValue(0);
        // The header pair opens with the route alone, while the item pair also needs an item being
        // edited.
        e->setEnabled(maritima && (editando_ >= 0 || e == VlAFRMM || e == edtVlSiscomex));
    }
}

// Closes the dialog when nothing is pending and the header and items pass. An unconfirmed item
// edit has to be discarded first, because the loop below reuses its fields.
void TFormInfoImportacaoNFE::ok()
{
    if (editando_ >= 0) {
        if (!TMessageUtil::Confirmar(QStringLiteral("Alteração para o item mostrado na tela não foi confirmado.\r"
                                                    "Deseja descartar alteração?"))) {
            btConfirma->setFocus();
            return;
        }
        cancelaItem();
    }
    if (!testesDocumento())
        return;
    for (int i = 0; i < linhas_.size(); ++i) {
        GridItens->setCurrentCell(i, 0);
        // testesItem reads the fields, so each row is loaded into them first. When a row is
        // refused, it stays selected and shown.
        carregaCamposItem(i);
        if (!testesItem(false))
            return;
    }
    accept();
}

// Copies the screen into the caller's object and then saves it. It counts on the checks made by
// ok, such as readable dates and a chosen route.
void TFormInfoImportacaoNFE::grava(TInfoImportacaoNFE& d)
{
    d.NumeroDI = DocumentoImportacao->text().trimmed();
    // QTime() is an invalid time, which QDateTime turns into midnight when the date is valid.
    d.DtRegDI = QDateTime(formatoBR::lerData(DataRegistro->text()), QTime());
    d.DataDesembaraco = QDateTime(formatoBR::lerData(DataDesembaraco->text()), QTime());
    d.LocalDesembaraco = LocalDesembaraco->text().trimmed();
    d.UFDesembaraco = UF->currentText();
    d.ViaTransporte = cbViaTransp->currentIndex() + 1;
    if (VlAFRMM->isEnabled())
        d.ValorAFRMM = VlAFRMM->Value();
    if (edtVlSiscomex->isEnabled())
        d.ValorSiscomex = edtVlSiscomex->Value();
    // The product list is rebuilt from linhas_. Those rows are separate copies, so clearing the
    // list first loses nothing.
    d.LimpaProdutos();
    for (const TProdutoAdicao& p : linhas_)
        d.AdicionaProduto(std::make_unique<TProdutoAdicao>(p));
    // A failed save is shown as a warning and not raised: the transaction is rolled back, d keeps
    // the new values, and FExecutar still returns it.
    try {
        TInfoImportacaoBO::Grava(conexao_, d);
    } catch (const std::exception& e) {
        TMessageUtil::MostrarAlerta(
            QStringLiteral("Foi identificado problema ao atualizar dados do documento de importação.\rMotivo: ")
            + MensagemDe(e));
    }
}

void TFormInfoImportacaoNFE::showEvent(QShowEvent* Evento)
{
    QDialog::showEvent(Evento);
    TThreadDataAnalyticsRest::RegistrarRotina(windowTitle());
}

void TFormInfoImportacaoNFE::keyPressEvent(QKeyEvent* Evento)
{
    switch (Evento->key()) {
    case Qt::Key_Escape:
        // Escape leaves in two steps: the first ends an item edit, and the next closes the dialog.
        if (editando_ >= 0)
            cancelaItem();
        else
            reject();
        return;
    case Qt::Key_F11:
        confirmaItem();
        return;
    case Qt::Key_F12:
        guardaDialogo([this] { ok(); });
        return;
    default:
        TDialogoTeclas::keyPressEvent(Evento);
    }
}

// Space on the grid edits the current item; the hint shows while the grid
// has the focus.
bool TFormInfoImportacaoNFE::eventFilter(QObject* Objeto, QEvent* Evento)
{
    if (Objeto == GridItens) {
        if (Evento->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(Evento)->key() == Qt::Key_Space) {
            editaItem();
            // Returning true ends the event here, so the grid does not also handle the Space key.
            return true;
        }
        if (Evento->type() == QEvent::FocusIn)
            LabelAviso->setVisible(true);
        else if (Evento->type() == QEvent::FocusOut)
            LabelAviso->setVisible(false);
    }
    return QDialog::eventFilter(Objeto, Evento);
}
