/*
 * Lets the user choose the alternative units of a product and give each one a barcode and four
 * prices. Executa runs the whole cycle: Preparar reads the standard prices and builds one row per
 * offered unit, the user edits, and btnOkClick turns the marked rows into a new list that replaces
 * the caller's. The data lives in linhas_; the grid is a view that mostra redraws from it, and
 * celulaAlterada carries typed text back. Since redrawing also fires the grid's change signal,
 * ajustando_ must be true while the program writes cells.
 */
#include "model/produto/cadastro/screens/relacao_produto_unidade.h"

#include "access/sessao/sessao.h"
#include "core/conexao/conexao.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "core/screens/dialogo_modal.h"
#include "core/sessao/valores_login.h"
#include "core/texto/preenchimento.h"
#include "core/texto/rotinas_numero.h"
#include "model/pedidos/itens/produto_bo.h"
#include "model/produto/cadastro/produto.h"
#include "model/produto/selecao/referencias_produto.h"
#include "model/produto/comum/validacao_gtin.h"
#include "model/produto/comum/falha_produto.h"
#include "model/produto/cadastro/relacao_produto_unidade_bo.h"
#include "model/produto/comum/screens/botao_tela.h"
#include "model/produto/unidades/produnid.h"
#include "params/faturamento/parafat.h"
#include "params/parametros_bo.h"
#include "refdata/filiais/filiais.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QVBoxLayout>
#include <cmath>

namespace {

// Asked for at each use, so the dialog keeps no connection of its own.
TSQLConnection* conexaoRelUnid()
{
    return TConexao::getInstancia()->GetConexao();
}

// A failure of the dialog as the register sees it: its text and its class.
[[noreturn]] void relancaRelUnid(const std::exception& e)
{
    throw Exception(MensagemDe(e) + QStringLiteral("\r") + produto::ClasseDe(e));
}

}  // namespace

TfrmRelProdUnid::TfrmRelProdUnid(QWidget* Pai) : TFrmBasico(Pai)
{
    setObjectName(QStringLiteral("frmRelProdUnid"));
    setWindowTitle(QStringLiteral("Relação Produto x Unidade"));
    // Executa creates the dialog on the stack, so Qt must not delete it on closing.
    setAttribute(Qt::WA_DeleteOnClose, false);

    edtProduto = new QLineEdit(this);
    edtProduto->setObjectName(QStringLiteral("edtProduto"));
    edtProduto->setReadOnly(true);
    lblFilial = new QLabel(this);
    lblFilial->setObjectName(QStringLiteral("lblFilial"));
    chkMarcaTodos = new QCheckBox(QStringLiteral("Marca todos"), this);
    chkMarcaTodos->setObjectName(QStringLiteral("chkMarcaTodos"));
    chkPercDescAcresPrecoPadrao = new QCheckBox(
        QStringLiteral("Usar % de desconto ou acréscimo ao preço padrão para cálculo dos preços da unidade "
                       "alternativas"),
        this);
    chkPercDescAcresPrecoPadrao->setObjectName(QStringLiteral("chkPercDescAcresPrecoPadrao"));
    lblUnidadePadrao = new QLabel(this);
    lblUnidadePadrao->setObjectName(QStringLiteral("lblUnidadePadrao"));
    auto* precos = new QHBoxLayout;
    precos->addWidget(new QLabel(QStringLiteral("Preço da unidade padrão"), this));
    for (int i = 1; i <= 4; ++i) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QStringLiteral("edtPrecoPadrao%1").arg(i));
        e->setReadOnly(true);
        edtPrecoPadrao << e;
        precos->addWidget(e);
    }
    // The headings follow the order of the column constants, with ColPercDescAcresc as the last
    // one; a new column has to be added in both places.
    grdProdutos = new QTableWidget(0, ColPercDescAcresc + 1, this);
    grdProdutos->setObjectName(QStringLiteral("grdProdutos"));
    grdProdutos->setHorizontalHeaderLabels({QString(), QStringLiteral("Unidade"), QStringLiteral("Fator conversão"),
                                            QStringLiteral("Descrição"), QStringLiteral("Código de barra"),
                                            QStringLiteral("Preço 1"), QStringLiteral("Preço 2"),
                                            QStringLiteral("Preço 3"), QStringLiteral("Preço 4"),
                                            QStringLiteral("% Desc./Acrésc.")});
    grdProdutos->verticalHeader()->hide();
    // The percentage column appears only while chkPercDescAcresPrecoPadrao is checked; hiding it
    // again leaves the prices already worked out in place.
    grdProdutos->setColumnHidden(ColPercDescAcresc, true);
    btnGerarCodBarra = BotaoTela(this, "btnGerarCodBarra",
                                 QStringLiteral("Gerar Código de Barras automaticamente para os produtos "
                                                "selecionados."));
    btnGerarCodBarra->setToolTip(QStringLiteral("Calcula Referência para o Código de Barras"));
    btnOk = BotaoTela(this, "btnOk", QStringLiteral("&OK"));
    btnCancelar = BotaoTela(this, "btnCancelar", QStringLiteral("&Cancelar"));
    auto* nota = new QLabel(QStringLiteral("Os preços 1 a 4 serão unitários e correspondentes à unidade padrão do "
                                           "produto."),
                            this);
    nota->setStyleSheet(QStringLiteral("color: red"));
    auto* atencao = new QLabel(QStringLiteral("Atenção: a empresa que utiliza o aplicativo de vendas Landix Flex deve "
                                              "usar a opção de percentual, para que os preços da loja e do "
                                              "aplicativo sejam idênticos."),
                               this);
    atencao->setWordWrap(true);

    auto* topo = new QGridLayout;
    topo->addWidget(new QLabel(QStringLiteral("Produto"), this), 0, 0);
    topo->addWidget(edtProduto, 0, 1);
    topo->addWidget(lblFilial, 1, 1);
    topo->addWidget(chkMarcaTodos, 2, 0);
    topo->addWidget(chkPercDescAcresPrecoPadrao, 2, 1);
    topo->addWidget(new QLabel(QStringLiteral("Unidade padrão de saída"), this), 3, 0);
    topo->addWidget(lblUnidadePadrao, 3, 1);
    auto* botoes = new QHBoxLayout;
    botoes->addWidget(btnGerarCodBarra);
    botoes->addStretch();
    botoes->addWidget(btnOk);
    botoes->addWidget(btnCancelar);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(topo);
    layout->addLayout(precos);
    layout->addWidget(grdProdutos, 1);
    layout->addWidget(nota);
    layout->addWidget(atencao);
    layout->addLayout(botoes);

    // Uses clicked, which only a user's action fires, so the box can be updated by
    // ajustaMarcaTodos without marking or unmarking the rows.
    connect(chkMarcaTodos, &QCheckBox::clicked, this, [this] { chkMarcaTodosClick(); });
    connect(chkPercDescAcresPrecoPadrao, &QCheckBox::toggled, this,
            [this](bool v) { grdProdutos->setColumnHidden(ColPercDescAcresc, !v); });
    ConectaBotao(btnGerarCodBarra, this, [this] { btnGerarCodBarraClick(); });
    ConectaBotao(btnOk, this, [this] { btnOkClick(); });
    ConectaBotao(btnCancelar, this, [this] { done(Rejected); });
    // A double click switches the mark only on the read-only columns; from the barcode on, it
    // starts editing the cell instead.
    connect(grdProdutos, &QTableWidget::cellDoubleClicked, this, [this](int l, int c) {
        if (c <= ColDescricao)
            AcaoProtegida([&] { AlternaMarca(l); });
    });
    connect(grdProdutos, &QTableWidget::cellChanged, this,
            [this](int l, int c) { AcaoProtegida([&] { celulaAlterada(l, c); }); });
    // The last two arguments are the cell being left, so the barcode is checked when the user
    // moves off it. The row is -1 when there was no previous cell.
    connect(grdProdutos, &QTableWidget::currentCellChanged, this, [this](int, int, int Linha, int Coluna) {
        if (Coluna == ColCodbarra && Linha >= 0)
            AcaoProtegida([&] { SaiCodBarra(Linha); });
    });

    const auto parafat = TParametrosBO::getInstancia()->RetornaParafat();
    // Without the parameters, prices are shown with no decimal places.
    decimais_ = parafat ? static_cast<int>(parafat->GetDecimaisprecosproduto()) : 0;
}

TfrmRelProdUnid::~TfrmRelProdUnid() = default;

// Lista may hold nothing on entry. It is replaced only when the dialog is accepted; on cancel or
// on an exception the caller's list stays untouched.
void TfrmRelProdUnid::Executa(std::unique_ptr<TColProdunid>& Lista, const QString& CodProd,
                              const QString& UnidadePadrao, bool PorFilial, const QString& DescricaoProduto,
                              QWidget* Dono)
{
    try {
        TfrmRelProdUnid dialogo(Dono);
        dialogo.Preparar(Lista.get(), CodProd, UnidadePadrao, PorFilial, DescricaoProduto);
        if (dialogoModal::executar(dialogo) == Accepted && dialogo.lista_)
            Lista = dialogo.TomarLista();
    } catch (const std::exception& e) {
        relancaRelUnid(e);
    }
}

QString TfrmRelProdUnid::formatoPreco() const
{
    // With decimais_ at 2 the mask is "###,###,##0.00"; at 0 it has no decimal point.
    return decimais_ > 0 ? QStringLiteral("###,###,##0.") + QString(decimais_, QLatin1Char('0'))
                         : QStringLiteral("###,###,##0");
}

void TfrmRelProdUnid::Preparar(const TColProdunid* Lista, const QString& CodProd, const QString& UnidadePadrao,
                               bool PorFilial, const QString& DescricaoProduto)
{
    codProd_ = CodProd;
    unidadePadrao_ = UnidadePadrao;
    porFilial_ = PorFilial;
    edtProduto->setText(DescricaoProduto);
    lblFilial->setVisible(PorFilial);
    if (PorFilial) {
        QString nome;
        // Without a branch in the session the name stays empty and the label shows just the code
        // and the dash.
        if (TFiliais* f = TSessao::getInstancia()->RetornaFilial())
            nome = f->GetNomeempresa();
        lblFilial->setText(ValoresLogin().FilialLogada + QStringLiteral(" - ") + nome);
    }
    QString unidadeSaida;
    double precos[4] = {};
    if (TRelacaoProdutoUnidadeBO(conexaoRelUnid())
            .PrecosPadrao(CodProd, PorFilial, ValoresLogin().FilialLogada, unidadeSaida, precos)) {
        lblUnidadePadrao->setText(unidadeSaida);
        for (int i = 0; i < 4; ++i) {
            // These standard prices are the base for DefinePercentual; the edits beside them are
            // read-only copies shown with two decimals, whatever decimais_ says.
            padrao_[i] = precos[i];
            edtPrecoPadrao[i]->setText(formatarMascara(QStringLiteral("0.00"), precos[i]));
        }
    }
    preencher(Lista);
}

// Starts from the units offered for the standard unit and lays the product's existing entries over
// them. The offered units decide the rows: an entry whose unit is not among them gets none, and so
// is not in the list that OK builds.
void TfrmRelProdUnid::preencher(const TColProdunid* Lista)
{
    linhas_.clear();
    for (const auto& u : TRelacaoProdutoUnidadeBO(conexaoRelUnid()).UnidadesOferecidas(unidadePadrao_)) {
        Linha l;
        l.Unidade = u.Unidade;
        l.Descricao = u.Descricao;
        l.Fator = u.Fator;
        l.Codempresa = porFilial_ ? ValoresLogin().FilialLogada : QString();
        linhas_ << l;
    }
    for (int i = 0; Lista && i < Lista->Count(); ++i) {
        const TProdunid* p = Lista->GetItem(i);
        for (Linha& l : linhas_)
            if (l.Unidade == p->GetUnidade()) {
                // A unit already in the list starts marked, with its prices and barcode. The
                // conversion factor stays the one read with the offered units, and the percentage
                // is not filled in.
                l.Marcador = QStringLiteral("S");
                l.Precos[0] = p->GetPreco();
                l.Precos[1] = p->GetPreco2();
                l.Precos[2] = p->GetPreco3();
                l.Precos[3] = p->GetPreco4();
                l.Codbarra = p->GetCodbarra();
            }
    }
    // Setting an item fires cellChanged. Without this flag celulaAlterada would call mostra on a
    // row whose remaining cells do not exist yet.
    ajustando_ = true;
    grdProdutos->setRowCount(static_cast<int>(linhas_.size()));
    for (int l = 0; l < linhas_.size(); ++l) {
        for (int c = 0; c <= ColPercDescAcresc; ++c) {
            auto* item = new QTableWidgetItem;
            // The columns before the barcode are read-only; the mark is changed by double click or
            // by chkMarcaTodos.
            if (c < ColCodbarra)
                item->setFlags(item->flags() & ~Qt::ItemIsEditable);
            grdProdutos->setItem(l, c, item);
        }
        mostra(l);
    }
    ajustando_ = false;
    ajustaMarcaTodos();
}

void TfrmRelProdUnid::mostra(int L)
{
    // The previous value is put back at the end instead of false, because preencher calls this in
    // the middle of its own guarded loop and still has items to create.
    const bool antes = ajustando_;
    ajustando_ = true;
    const Linha& l = linhas_.at(L);
    grdProdutos->item(L, ColMarcador)->setText(l.Marcador);
    grdProdutos->item(L, ColUnidade)->setText(l.Unidade);
    // The masks round only what is shown; linhas_ keeps the full value for the calculations and
    // for the list.
    grdProdutos->item(L, ColFatorConv)->setText(formatarMascara(QStringLiteral("###,###,##0.00"), l.Fator));
    grdProdutos->item(L, ColDescricao)->setText(l.Descricao);
    grdProdutos->item(L, ColCodbarra)->setText(l.Codbarra);
    for (int n = 0; n < 4; ++n)
        grdProdutos->item(L, ColPreco + n)->setText(formatarMascara(formatoPreco(), l.Precos[n]));
    grdProdutos->item(L, ColPercDescAcresc)->setText(formatarMascara(formatoPreco(), l.Perc));
    ajustando_ = antes;
}

// Carries a cell edited by the user into linhas_. Changes made by mostra or preencher are ignored
// through ajustando_; otherwise each redraw would read its own rounded text back as data.
void TfrmRelProdUnid::celulaAlterada(int L, int C)
{
    if (ajustando_ || L < 0 || L >= linhas_.size())
        return;
    const QString texto = grdProdutos->item(L, C)->text();
    if (C == ColCodbarra)
        linhas_[L].Codbarra = texto.toUpper();
    else if (C >= ColPreco && C < ColPercDescAcresc)
        DefinePreco(L, C - ColPreco + 1, texto);
    else if (C == ColPercDescAcresc)
        DefinePercentual(L, texto);
    // Redraws the row so that the cell shows what was kept: the barcode in capitals, the price in
    // its mask, or the old value after a refused entry.
    mostra(L);
}

// ---------------------------------------------------------------- marks

void TfrmRelProdUnid::ajustaMarcaTodos()
{
    // An empty grid counts as not all marked.
    bool todos = !linhas_.isEmpty();
    for (const Linha& l : linhas_)
        todos = todos && l.Marcador == QLatin1String("S");
    const QSignalBlocker bloqueio(chkMarcaTodos);
    chkMarcaTodos->setChecked(todos);
}

void TfrmRelProdUnid::AlternaMarca(int L)
{
    if (L < 0 || L >= linhas_.size())
        return;
    // Anything other than "S" counts as unmarked, so a row whose mark is still blank becomes "S"
    // on the first double click.
    linhas_[L].Marcador = linhas_[L].Marcador == QLatin1String("S") ? QStringLiteral("N") : QStringLiteral("S");
    mostra(L);
    ajustaMarcaTodos();
}

void TfrmRelProdUnid::chkMarcaTodosClick()
{
    for (int l = 0; l < linhas_.size(); ++l) {
        linhas_[l].Marcador = chkMarcaTodos->isChecked() ? QStringLiteral("S") : QStringLiteral("N");
        mostra(l);
    }
}

// ---------------------------------------------------------------- prices

bool TfrmRelProdUnid::DefinePreco(int L, int N, const QString& Texto)
{
    try {
        // The price is assigned only after the conversion succeeds, so refused text leaves the old
        // one, which mostra puts back in the cell. N runs from 1 to 4.
        linhas_[L].Precos[N - 1] = FValorTexto(Texto.trimmed());
    } catch (const std::exception&) {
        TMessageUtil::MostrarAlerta(QStringLiteral("Valor inválido para o campo."));
        mostra(L);
        return false;
    }
    mostra(L);
    return true;
}

// Works out the four prices of a row from the standard prices, the percentage and the unit's
// factor. A positive percentage is an increase and a negative one a discount. They are computed
// once, on entry: a price typed afterwards replaces the computed one.
void TfrmRelProdUnid::DefinePercentual(int L, const QString& Texto)
{
    double perc = 0;
    try {
        perc = FValorTexto(Texto.trimmed());
    } catch (const std::exception&) {
        TMessageUtil::MostrarAlerta(QStringLiteral("Valor inválido para o campo."));
        mostra(L);
        return;
    }
    Linha& l = linhas_[L];
    l.Perc = perc;
    // Zero or blank means no percentage: the prices already in the row are kept, not reset to the
    // standard ones.
    if (Texto.trimmed().isEmpty() || perc == 0) {
        mostra(L);
        return;
    }
    for (int n = 0; n < 4; ++n) {
        const double padrao = padrao_[n];
        // With a standard price of 10 and a factor of 12, 10 gives 11 and a price of 132, while
        // -20 gives 8 and a price of 96. A factor of zero or less gives a price of 0.
        const double v = perc > 0 ? padrao + padrao * perc / 100 : padrao - padrao * std::abs(perc) / 100;
        const double preco = l.Fator > 0 ? v * l.Fator : 0;
        // Reached by a discount above 100%: with the same 10 and 12, -120 gives -2 and then -24,
        // so the percentage goes back to 0 and the user is told which price failed.
        if (preco < 0) {
            l.Perc = 0;
            mostra(L);
            TMessageUtil::MostrarAlerta(QStringLiteral("O preço %1 não pode ser menor que zero.").arg(n + 1));
            return;
        }
        l.Precos[n] = preco;
    }
    mostra(L);
}

// ---------------------------------------------------------------- barcodes

bool TfrmRelProdUnid::existeReferencia(const QString& Barra) const
{
    try {
        // Looks for the barcode on products other than this one. The logged branch is passed only
        // when the relation is kept per branch; otherwise the argument is empty.
        return referenciasProduto::UsadaPorOutroProduto(conexaoRelUnid(), codProd_, Barra,
                                                        porFilial_ ? ValoresLogin().FilialLogada : QString());
    } catch (const std::exception& e) {
        // Does not return, which is why no value follows the catch.
        relancaRelUnid(e);
    }
}

// Tells whether another row already holds the barcode. Exceto is the row to leave out, so that a
// barcode does not clash with itself; -1 leaves out none. Blank barcodes never clash, so several
// rows may go without one.
bool TfrmRelProdUnid::naGrade(const QString& Barra, int Exceto) const
{
    if (Barra.trimmed().isEmpty())
        return false;
    for (int l = 0; l < linhas_.size(); ++l)
        if (l != Exceto && linhas_.at(l).Codbarra == Barra)
            return true;
    return false;
}

void TfrmRelProdUnid::SaiCodBarra(int L)
{
    if (L < 0 || L >= linhas_.size())
        return;
    const QString barra = linhas_.at(L).Codbarra;
    // A barcode is refused when another product uses it or when another row of this grid has it;
    // the row's own barcode is then cleared, not restored to an earlier one.
    if (!existeReferencia(barra) && !naGrade(barra, L))
        return;
    TMessageUtil::MostrarAlerta(QStringLiteral("Referência já informada."));
    linhas_[L].Codbarra.clear();
    mostra(L);
}

int TfrmRelProdUnid::DigitoEAN13(const QString& Doze)
{
    return TRelacaoProdutoUnidadeBO::DigitoEAN13(Doze);
}

// Fills in barcodes for the marked rows that have none, leaving those already typed or loaded
// alone. They go into linhas_ only and reach the caller through OK.
void TfrmRelProdUnid::btnGerarCodBarraClick()
{
    try {
        const QString base = TRelacaoProdutoUnidadeBO::BaseCodigoBarra(codProd_);
        TRelacaoProdutoUnidadeBO relacao(conexaoRelUnid());
        for (int l = 0; l < linhas_.size(); ++l) {
            Linha& linha = linhas_[l];
            if (linha.Marcador != QLatin1String("S") || !linha.Codbarra.isEmpty())
                continue;
            // The callback rejects candidates already in the grid. As each result is stored in
            // linhas_ before the next row is handled, two rows of the same run do not receive the
            // same code.
            const QString livre = relacao.CodigoBarraLivre(base, ValoresLogin().FilialLogada,
                                                           [this](const QString& c) { return naGrade(c, -1); });
            // An empty result means no code was obtained, and the row stays without one.
            if (!livre.isEmpty())
                linha.Codbarra = livre;
            mostra(l);
        }
    } catch (const std::exception&) {
        // The cause is replaced by this general text, and rows filled before the failure keep
        // their codes.
        throw Exception(QStringLiteral("Erro na gravação do código de barras para as múltiplas unidades do Produto ")
                        + codProd_ + QStringLiteral("."));
    }
}

// ---------------------------------------------------------------- OK

void TfrmRelProdUnid::btnOkClick()
{
    // All rows are checked here, marked or not, so a clash on an unmarked row also keeps the
    // dialog open.
    for (const Linha& l : linhas_)
        if (existeReferencia(l.Codbarra)) {
            TMessageUtil::MostrarAlerta(QStringLiteral("Referência já informada."));
            return;
        }
    if (!linhas_.isEmpty() && validacaoGtin::AplicaUnidades(conexaoRelUnid())) {
        for (const Linha& l : linhas_) {
            const QString barra = l.Codbarra.trimmed();
            if (barra.isEmpty() || validacaoGtin::Valida(barra, false))
                continue;
            // The second call, with true, has the final word on a barcode that failed the first:
            // false keeps the dialog open for correction.
            if (!validacaoGtin::Valida(barra, true))
                return;
            // A refused barcode the user chose to keep ends the review.
            break;
        }
    }
    try {
        // Built apart and moved to lista_ only when complete, so a failure halfway does not leave
        // a partial list. If no row is marked the list is empty but not null, and Executa still
        // hands it over, which removes the caller's entries.
        auto lista = std::make_unique<TColProdunid>();
        for (const Linha& l : linhas_) {
            if (l.Marcador != QLatin1String("S"))
                continue;
            auto* p = new TProdunid;
            p->SetCodprod(codProd_);
            p->SetUnidade(l.Unidade);
            p->SetMultdivide(QStringLiteral("M"));
            p->SetFatorconversao(l.Fator);
            p->SetCodempresa(l.Codempresa);
            // Typed barcodes are already in capitals; this also covers those that came from the
            // caller's list and were never edited.
            p->SetCodbarra(l.Codbarra.toUpper());
            p->SetPreco(l.Precos[0]);
            p->SetPreco2(l.Precos[1]);
            p->SetPreco3(l.Precos[2]);
            p->SetPreco4(l.Precos[3]);
            lista->Adicionar(p);
        }
        lista_ = std::move(lista);
    } catch (const std::exception& e) {
        relancaRelUnid(e);
    }
    // Without rows OK does not close the dialog, so the caller's list cannot be replaced by an
    // empty one just because no unit was offered.
    if (!linhas_.isEmpty())
        done(Accepted);
}

QString TfrmRelProdUnid::Marcador(int L) const
{
    return linhas_.at(L).Marcador;
}

QString TfrmRelProdUnid::CodBarra(int L) const
{
    return linhas_.at(L).Codbarra;
}

double TfrmRelProdUnid::Preco(int L, int N) const
{
    // N counts from 1 to 4 as in DefinePreco, and L has to be an existing row; neither is checked
    // here.
    return linhas_.at(L).Precos[N - 1];
}

double TfrmRelProdUnid::Percentual(int L) const
{
    return linhas_.at(L).Perc;
}
