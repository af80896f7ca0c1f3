/*
 * Drives the form of a product's store data through a view whose controls are addressed by name.
 * Preparar must come first: it sets the product code and the grid type on which filling, editing,
 * validation and saving all branch. MostraDadosProduto then loads prices, choice lists, the stored
 * record or defaults, and the grids. Rows live in the view, so each edit reads them, changes a
 * copy and puts it back. BtOkClick validates, gathers the controls into one record and hands it to
 * the writer, and closes the form as confirmed only when that succeeds.
 */
#include "registers/ecommerce/dados_ecomerce_tela.h"

#include "core/db/sql_connection.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "core/rede/thread_data_analytics_rest.h"
#include "core/sessao/valores_login.h"
#include "core/texto/formato_br.h"
#include "model/produto/cadastro/class_produto_dao.h"
#include "model/produto/cadastro/ecom_produto_filho_dao.h"
#include "model/produto/cadastro/ecom_produto_pai_dao.h"
#include "model/produto/grades/subgrade_apelido.h"
#include "model/produto/grades/subgrade_apelido_dao.h"
#include "params/faturamento/parafat.h"
#include "params/parametros_bo.h"
#include "registers/ecommerce/consultas_dados_ecomerce.h"
#include "registers/ecommerce/consultas_ecommerce.h"
#include "registers/ecommerce/gravacao_dados_ecomerce.h"
#include "rotinas/conexao/parametros_da_conexao.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// The controls the engine names more than once.
const QString kDadosEComGrades = u"StringGrid1"_s;
const QString kDadosEComSubgrades = u"StringGrid2"_s;
const QString kDadosEComDivSku = u"EdDivGradeSku"_s;
const QString kDadosEComDivCor = u"EdDivGradeCor"_s;
const QString kDadosEComGradeComum = u"RgGradeComum"_s;
const QString kDadosEComDescricao = u"EdDescricaoKXE"_s;

// The grid of a product without grids, as the lists show it.
const QString kDadosEComGradePadrao = u"0000"_s;
const QString kDadosEComDescricaoPadrao = u"GRADE PADRÃO"_s;

// RgGradeComum's item "Tamanho(Sku)".
constexpr int kDadosEComComumTamanho = 1;

// A price of the store's fields: four decimals, decimal comma.
QString dadosEComPreco(double Valor) { return formatoBR::numero(Valor, 4, false); }

// Text that cannot be read as a number counts as 0 and raises nothing.
double dadosEComNumero(const QString& Texto)
{
    return formatoBR::lerNumero(Texto.trimmed()).value_or(0.0);
}

}  // namespace

// The order is that of the cells built in preencheGrades, which the other methods reach by the Col
// constants; a column moved here has to move there too.
QStringList TDadosEComerceTela::TitulosGrades()
{
    return {u"Código"_s, u"Descrição"_s, u"Tipo"_s, u"Ativa"_s};
}

QStringList TDadosEComerceTela::TitulosSubgrades()
{
    return {u"Código"_s, u"Descrição"_s, u"Tp.Div."_s};
}

TDadosEComerceTela::TDadosEComerceTela(IVisaoDadosEComerce& Visao, TSQLConnection* Conexao)
    : v_(Visao), conexao_(Conexao)
{
}

// --- opening -------------------------------------------------------------------

void TDadosEComerceTela::Preparar(const QString& CodProd)
{
    // These three fields are not read again later, so another product needs another Preparar
    // before anything is shown or saved.
    codProd_ = CodProd;
    tipoGrade_ = classproduto::TClassProdutoDAO::RetornaTipoGrade(conexao_, codProd_);
    // A special grid has no grids of its own to map to the store.
    paginaGrades_ = TConsultasDadosEComerce(conexao_).QuantidadeGrades(codProd_) > 0 && tipoGrade_ != 2;
    v_.Mostrar(u"TSGrades"_s, paginaGrades_);
}

void TDadosEComerceTela::MostraDadosProduto()
{
    if (tipoGrade_ == 3) {
        preencheSubgrades();
        // A composite grid offers no equivalence to choose; DadosGravacao writes 1 for it whatever
        // this control shows.
        v_.DefinirIndice(kDadosEComGradeComum, -1);
        v_.Habilitar(kDadosEComGradeComum, false);
    } else {
        // Only a composite grid has divisions to choose.
        for (const QString& c : {u"LbDivGradeSku"_s, u"LbDivGradeCor"_s, kDadosEComDivSku, kDadosEComDivCor})
            v_.Habilitar(c, false);
        // The user cannot change these when disabled, so they get values that pass validation: 1
        // and 2 add up to the required 3.
        v_.DefinirTexto(kDadosEComDivSku, u"1"_s);
        v_.DefinirTexto(kDadosEComDivCor, u"2"_s);
        if (tipoGrade_ == 0) {
            v_.DefinirIndice(kDadosEComGradeComum, -1);
            v_.Habilitar(kDadosEComGradeComum, false);
        }
        // Disabling also matters on OK, since ValidaDadosEComerce checks the subgrade descriptions
        // only while this control is enabled.
        v_.DefinirGrade(kDadosEComSubgrades, {});
        v_.Habilitar(kDadosEComSubgrades, false);
    }
    v_.Habilitar(kDadosEComGrades, tipoGrade_ != 0);

    // The prices of the product, or of its branch where prices are kept per
    // branch.
    QString filialPreco;
    // Without a parameter record the branch stays empty, as when prices are not kept per branch.
    if (const auto parafat = ParametrosDaConexao(conexao_)->RetornaParafat();
        parafat && parafat->GetPrecoporfilial() == u"S")
        filialPreco = ValoresLogin().FilialLogada;
    TConsultasEcommerce precos(conexao_);
    // Shown for stored and new products alike: the stored record's own prices are not read back
    // below. Preco3 goes to EdPrecoVenda, which DadosGravacao saves as the promotional price.
    v_.DefinirTexto(u"EdPrecoProd"_s, dadosEComPreco(precos.RetornaPreco(codProd_, TColunaPrecoEcom::Preco, filialPreco)));
    v_.DefinirTexto(u"EdPrecoVenda"_s,
                    dadosEComPreco(precos.RetornaPreco(codProd_, TColunaPrecoEcom::Preco3, filialPreco)));

    v_.DefinirTexto(u"EdCodProd"_s, codProd_);
    TConsultasDadosEComerce listas(conexao_);
    // Kept in variables because a product without a stored record takes the first code of each
    // list as its default.
    const QList<QPair<QString, QString>> marcas = listas.ListaMarcas();
    const QList<QPair<QString, QString>> fornecedores = listas.ListaFornecedores();
    const QList<QPair<QString, QString>> familias = listas.ListaFamilias();
    const QList<QPair<QString, QString>> grupos = listas.ListaGrupos();
    v_.DefinirLista(u"DBLMarca"_s, marcas);
    v_.DefinirLista(u"DBLFornecedor"_s, fornecedores);
    v_.DefinirLista(u"DblFamilia"_s, familias);
    v_.DefinirLista(u"DblGrupo"_s, grupos);

    const std::unique_ptr<TRegistroEcom_produto_pai> pai = TEcom_produto_paiDao(conexao_).Retornar(codProd_);
    // No record means the product has no store data yet, and the form opens with defaults.
    if (pai) {
        v_.DefinirTexto(kDadosEComDescricao, pai->GetDescricao());
        v_.DefinirTexto(kDadosEComDivSku, QString::number(pai->GetTipo_div_gradecomposta_sku()));
        // This and the equivalence below must be in the view before preencheGrades(false), which
        // reads both back to work out the codes of each grid's stored row.
        v_.DefinirTexto(kDadosEComDivCor, QString::number(pai->GetTipo_div_gradecomposta_cor()));
        v_.DefinirIndice(kDadosEComGradeComum, pai->GetEquivalencia_gradecomum());
        v_.DefinirTexto(u"EdPrazoRemanejar"_s, QString::number(pai->GetPrazo_remaneja_prod_loja()));
        v_.DefinirTexto(u"EdPesoProd"_s, QString::number(pai->GetPeso()));
        v_.DefinirTexto(u"DBLMarca"_s, pai->GetCod_marca_ecom());
        v_.DefinirTexto(u"DBLFornecedor"_s, pai->GetCod_fornec_ecom());
        v_.DefinirTexto(u"DblFamilia"_s, pai->GetCod_familia_ecom());
        v_.DefinirTexto(u"DblGrupo"_s, pai->GetCod_grupo_ecom());
        preencheGrades(false);
    } else {
        // For a composite grid these are the first values the fields receive; for the other types
        // they repeat those set above.
        v_.DefinirTexto(kDadosEComDivSku, u"1"_s);
        v_.DefinirTexto(kDadosEComDivCor, u"2"_s);
        QString descricao;
        classproduto::TClassProdutoDAO::RetornaDescricao(conexao_, codProd_, descricao);
        v_.DefinirTexto(kDadosEComDescricao, descricao);
        // An empty list gives an empty code, which ValidaDadosEComerce later refuses.
        const auto primeiro = [](const QList<QPair<QString, QString>>& Lista) {
            return Lista.isEmpty() ? QString() : Lista.first().first;
        };
        v_.DefinirTexto(u"DBLMarca"_s, primeiro(marcas));
        v_.DefinirTexto(u"DBLFornecedor"_s, primeiro(fornecedores));
        v_.DefinirTexto(u"DblFamilia"_s, primeiro(familias));
        v_.DefinirTexto(u"DblGrupo"_s, primeiro(grupos));
        // Nothing is stored for this product, so every grid starts active without a lookup.
        preencheGrades(true);
    }
}

// With TodasAtivas false the division and equivalence controls must already hold the stored
// choices, because the lookup codes depend on them.
void TDadosEComerceTela::preencheGrades(bool TodasAtivas)
{
    QList<QStringList> linhas;
    // A special grid gets one fixed active row in place of a listing, and no equivalence to
    // choose.
    if (tipoGrade_ == 2) {
        linhas << QStringList{kDadosEComGradePadrao, kDadosEComDescricaoPadrao, u"Comum"_s, u"S"_s};
        v_.Habilitar(kDadosEComGradeComum, false);
    } else {
        const std::unique_ptr<classproduto::TColGrade> grades =
            classproduto::TClassProdutoDAO(conexao_).ListaGrades(codProd_, true);
        // One statement for every grid's stored row.
        TEcom_produto_filhoDao filhos(conexao_);
        // Anything but "2" puts the colour in the first two characters of a composite grid's code.
        // Both choices are read once, as they hold for all the rows.
        const bool corNaPrimeira = v_.Texto(kDadosEComDivCor) != u"2";
        const bool comumComoTamanho = v_.Indice(kDadosEComGradeComum) == kDadosEComComumTamanho;
        for (const classproduto::TClassGrade* g : grades->Itens()) {
            // Decided by each grid's own type, not by the product's.
            const bool composta = g->GetTipoGrade() == 3;
            linhas << QStringList{g->GetCodgrade(), g->GetDescricao(), composta ? u"Composta"_s : u"Comum"_s,
                                  TodasAtivas ? u"S"_s
                                              : marcaAtiva(filhos, g->GetCodgrade(), composta, corNaPrimeira,
                                                           comumComoTamanho)};
        }
    }
    v_.DefinirGrade(kDadosEComGrades, linhas);
}

QString TDadosEComerceTela::marcaAtiva(TEcom_produto_filhoDao& Filhos, const QString& CodGrade, bool Composta,
                                      bool CorNaPrimeira, bool ComumComoTamanho) const
{
    // The grid's stored row, by the codes the store knows it by.
    QString produtoEcom;
    QString sku;
    // Take product "12345". Composite grid "0142" has the SKU "123450142" under store product
    // "1234501" when the colour comes first, or "1234542" when it comes second. Common grid "01"
    // used as a size has the SKU "1234501" under "12345"; used as a colour, it makes the store
    // product "1234501" and the SKU stays empty.
    if (Composta) {
        produtoEcom = codProd_ + (CorNaPrimeira ? CodGrade.mid(0, 2) : CodGrade.mid(2, 2));
        sku = codProd_ + CodGrade;
    } else if (ComumComoTamanho) {
        produtoEcom = codProd_;
        sku = codProd_ + CodGrade;
    } else {
        produtoEcom = codProd_ + CodGrade;
    }
    return Filhos.Retornar(produtoEcom, sku)->GetSkuativa() == 1 ? u"S"_s : u"N"_s;
}

// The rows are completed before the view is touched, so a failure while reading leaves the grid as
// it was.
void TDadosEComerceTela::preencheSubgrades()
{
    QList<QStringList> linhas;
    try {
        const std::unique_ptr<classproduto::TColSubGrade> subgrades =
            classproduto::TClassProdutoDAO(conexao_).RetornaSubGradesProduto(codProd_);
        grades::TSubgrade_apelidoDao apelidos(conexao_);
        for (const classproduto::TSubGrade* s : subgrades->Itens()) {
            const std::unique_ptr<grades::TSubgrade_apelido> apelido = apelidos.RetornaApelido(s->GetCodSubGrade());
            // A stored nickname replaces the subgrade's own description. The division type goes in
            // as text and DadosGravacao turns it back into a number.
            linhas << QStringList{s->GetCodSubGrade(), apelido ? apelido->GetApelido() : s->GetDescSubGrade(),
                                  QString::number(s->GetTipoDivisao())};
        }
    } catch (const std::exception& e) {
        throw Exception(u"Erro ao montar grade de visão detalhada.        \rDetalhe do erro:                                \r"_s
                        + MensagemDe(e));
    }
    v_.DefinirGrade(kDadosEComSubgrades, linhas);
    // With no subgrades the control is disabled, and validation skips it.
    v_.Habilitar(kDadosEComSubgrades, !linhas.isEmpty());
}

void TDadosEComerceTela::FormShow() { TThreadDataAnalyticsRest::RegistrarRotina(QString::fromUtf16(Titulo)); }

// --- editing -------------------------------------------------------------------

void TDadosEComerceTela::StringGrid1SelectCell(int, int Row) { linhaSelecionada_ = Row; }

// Only descriptions can be typed over, and those of the grids not when the product is composite.
// The active mark changes by double click instead, and a grid name not known here is read-only.
bool TDadosEComerceTela::CelulaEditavel(const QString& Grade, int Col) const
{
    if (Grade == kDadosEComGrades)
        return tipoGrade_ != 3 && Col == ColDescricao;
    if (Grade == kDadosEComSubgrades)
        return Col == ColSubDescricao;
    return false;
}

void TDadosEComerceTela::StringGrid1DblClick(int Col, int Row)
{
    if (Col != ColAtiva)
        return;
    QList<QStringList> linhas = v_.Grade(kDadosEComGrades);
    // The row must exist and reach the active column, since the cell is indexed directly below.
    if (Row < 0 || Row >= linhas.size() || linhas.at(Row).size() <= ColAtiva)
        return;
    // A reference into the local copy: the change shows only once the rows are put back. Any mark
    // other than "S" turns into "S".
    QString& marca = linhas[Row][ColAtiva];
    marca = marca == u"S" ? u"N"_s : u"S"_s;
    v_.DefinirGrade(kDadosEComGrades, linhas);
    v_.SelecionarLinha(kDadosEComGrades, Row);
}

void TDadosEComerceTela::OrdenadorClick(bool Acima)
{
    QList<QStringList> linhas = v_.Grade(kDadosEComGrades);
    // The remembered row may no longer fit the grid, so it is checked against the rows as they are
    // now.
    const int linha = linhaSelecionada_;
    if (linha < 0 || linha >= linhas.size())
        return;
    // Moving row 2 up swaps it with row 1; moving row 0 up gives -1 and is ignored, as is moving
    // the last row down. The order matters beyond the display, because DadosGravacao collects the
    // grids as shown.
    const int destino = Acima ? linha - 1 : linha + 1;
    if (destino < 0 || destino >= linhas.size())
        return;
    linhas.swapItemsAt(linha, destino);
    v_.DefinirGrade(kDadosEComGrades, linhas);
    // The moved row stays the one chosen.
    linhaSelecionada_ = destino;
    v_.SelecionarLinha(kDadosEComGrades, destino);
}

// Judges one character at a time and not the whole text, so "11" can still be typed in a division
// field; ValidaDadosEComerce then refuses it through the sum.
bool TDadosEComerceTela::CaractereAceito(const QString& Controle, QChar Caractere)
{
    if (Caractere == u'\b')
        return true;
    if (Controle == kDadosEComDivSku || Controle == kDadosEComDivCor)
        return Caractere == u'1' || Caractere == u'2';
    // Digits only, because both fields are read as whole numbers when saving.
    if (Controle == u"EdPrazoRemanejar" || Controle == u"EdPesoProd")
        return Caractere.isDigit();
    // The separator comes from the same locale helper that formats and reads the prices.
    if (Controle == u"EdPrecoVenda" || Controle == u"EdPrecoProd")
        return Caractere.isDigit() || Caractere == formatoBR::locale().decimalPoint().front();
    return true;
}

// --- OK ------------------------------------------------------------------------

void TDadosEComerceTela::recusa(const QString& Controle, const QString& Mensagem)
{
    // The focus moves before the exception leaves. This method never returns normally, so the
    // checks that call it need no return of their own.
    v_.Focar(Controle);
    throw Exception(Mensagem);
}

// Refuses in two ways: the field checks raise through recusa, while an empty grid description
// shows its message here and returns false. Either one keeps BtOkClick from saving.
bool TDadosEComerceTela::ValidaDadosEComerce()
{
    const QString sku = v_.Texto(kDadosEComDivSku).trimmed();
    const QString cor = v_.Texto(kDadosEComDivCor).trimmed();
    if (sku.isEmpty())
        recusa(kDadosEComDivSku, u"Tipo divisão grade SKU não pode ficar em branco deve conter \"1\" ou \"2\""_s);
    if (cor.isEmpty())
        recusa(kDadosEComDivCor, u"Tipo divisão grade Cor não pode ficar em branco deve conter \"1\" ou \"2\""_s);
    // One division must be 1 and the other 2: "1" with "2" gives 3 and passes, "1" with "1" gives
    // 2 and is refused.
    if (sku.toInt() + cor.toInt() != 3)
        recusa(kDadosEComDivSku, u"Os Tipos divisão devem estar com 1 ou 2 estando todos os valores preenchidos."_s);
    if (v_.Texto(kDadosEComDescricao).trimmed().isEmpty())
        recusa(kDadosEComDescricao, u"Descrição do produto não pode ficar em branco."_s);
    const QPair<QString, QString> listas[] = {
        {u"DBLMarca"_s, u"Codigo da marca deve ser informado."_s},
        {u"DBLFornecedor"_s, u"Codigo do fornecedor deve ser informado."_s},
        {u"DblFamilia"_s, u"Codigo da familia deve ser informado."_s},
        {u"DblGrupo"_s, u"Codigo do grupo deve ser informado."_s},
    };
    for (const auto& [lista, mensagem] : listas)
        if (v_.Texto(lista).trimmed().isEmpty())
            recusa(lista, mensagem);

    // A row without a code is skipped. value() gives an empty text for a missing cell, so a short
    // row causes no failure.
    for (const QStringList& l : v_.Grade(kDadosEComGrades))
        if (!l.value(ColCodigo).trimmed().isEmpty() && l.value(ColDescricao).trimmed().isEmpty()) {
            TMessageUtil::MostrarErro(u"Descrição da grade não pode ficar vazia!"_s);
            v_.Focar(kDadosEComGrades);
            return false;
        }
    if (v_.Habilitado(kDadosEComSubgrades))
        for (const QStringList& l : v_.Grade(kDadosEComSubgrades))
            if (!l.value(ColSubCodigo).trimmed().isEmpty() && l.value(ColSubDescricao).trimmed().isEmpty()) {
                TMessageUtil::MostrarErro(u"Descrição da subgrade não pode ficar vazia!"_s);
                v_.Focar(kDadosEComSubgrades);
                return false;
            }

    // Only this type leaves the equivalence to the user; a negative index means nothing is chosen.
    if (tipoGrade_ == 1 && v_.Indice(kDadosEComGradeComum) < 0)
        recusa(kDadosEComGradeComum, u"Selecione um tipo de equivalência de grade comum: Cor ou Tamanho(SKU)"_s);
    return true;
}

// Meant to run after validation. The whole-number fields fall back to 0 when blank or unreadable,
// with no error raised.
TDadosGravacaoEComerce TDadosEComerceTela::DadosGravacao() const
{
    TDadosGravacaoEComerce d;
    TRegistroEcom_produto_pai& p = d.Pai;
    p.SetCodprod_kxe(codProd_);
    p.SetDescricao(v_.Texto(kDadosEComDescricao));
    p.SetTipo_div_gradecomposta_cor(v_.Texto(kDadosEComDivCor).trimmed().toInt());
    p.SetTipo_div_gradecomposta_sku(v_.Texto(kDadosEComDivSku).trimmed().toInt());
    // Composite is fixed at 1, types 1 and 2 take the control's index, and a product without a
    // grid type gets -1.
    if (tipoGrade_ == 3)
        p.SetEquivalencia_gradecomum(1);
    else if (tipoGrade_ == 1 || tipoGrade_ == 2)
        p.SetEquivalencia_gradecomum(v_.Indice(kDadosEComGradeComum));
    else
        p.SetEquivalencia_gradecomum(-1);
    p.SetPrazo_remaneja_prod_loja(v_.Texto(u"EdPrazoRemanejar"_s).trimmed().toInt());
    p.SetPreco(dadosEComNumero(v_.Texto(u"EdPrecoProd"_s)));
    p.SetPreco_promocional(dadosEComNumero(v_.Texto(u"EdPrecoVenda"_s)));
    p.SetPeso(v_.Texto(u"EdPesoProd"_s).trimmed().toInt());
    p.SetAtivo(v_.Indice(u"RgAtivo"_s));
    p.SetCod_marca_ecom(v_.Texto(u"DBLMarca"_s));
    p.SetCod_fornec_ecom(v_.Texto(u"DBLFornecedor"_s));
    p.SetCod_familia_ecom(v_.Texto(u"DblFamilia"_s));
    p.SetCod_grupo_ecom(v_.Texto(u"DblGrupo"_s));

    d.TipoGrade = tipoGrade_;
    // Rows go in the order shown, and only exactly "S" counts as active.
    for (const QStringList& l : v_.Grade(kDadosEComGrades))
        d.Grades.append({l.value(ColCodigo), l.value(ColDescricao), l.value(ColAtiva) == u"S"});
    if (tipoGrade_ == 3)
        for (const QStringList& l : v_.Grade(kDadosEComSubgrades))
            d.Subgrades.append({l.value(ColSubCodigo), l.value(ColSubDescricao), l.value(ColSubTipoDivisao).toInt()});
    // The active marks count only where the grids page was shown, which takes at least one grid
    // and a type other than special.
    d.MarcasValem = paginaGrades_ && tipoGrade_ != 2;
    return d;
}

bool TDadosEComerceTela::GravaDadosEComerce()
{
    // Gathering the record happens inside the try as well, so any failure there or in the writing
    // becomes an alert and false, and the form stays open with what was typed.
    try {
        TGravacaoDadosEComerce(conexao_).Gravar(DadosGravacao());
    } catch (const std::exception& e) {
        TMessageUtil::MostrarAlerta(u"Problemas ao gravar dados do produto.\rMotivo: "_s + MensagemDe(e));
        return false;
    }
    return true;
}

void TDadosEComerceTela::BtOkClick()
{
    // The order matters: nothing is written when validation returns false. An exception from it
    // goes on to the caller, since nothing here catches it.
    if (!ValidaDadosEComerce() || !GravaDadosEComerce())
        return;
    TMessageUtil::MostrarInformacao(u"Dados do produto gravados."_s);
    // Set before closing, so the result is already in place while the view closes.
    confirmado_ = true;
    v_.Fechar(true);
}

// Closes without validating or writing, and leaves confirmado_ untouched.
void TDadosEComerceTela::BtSairClick() { v_.Fechar(false); }
