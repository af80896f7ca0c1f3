/*
 * Loads a product's online-store data and its family of SKUs, saves them back, and deactivates or
 * deletes the product in the store. Reads go through TConsultasEcommerce and writes through DAOs
 * created inside each call, all on conexao_, the one state kept, so a connection must be set
 * before the first call. What the records carry steers the save: TemDadosECommerce picks update or
 * insert, the parent code picks the replication step, and a SKU still holding the "*" code is
 * created as a product first. LeSKU maps the columns for both the single load and the family walk,
 * so the queries behind them must return the same SKU column names.
 */
#include "registers/ecommerce/dados_produto_ecommerce.h"

#include "core/db/erro_banco.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_direto.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/relogio.h"
#include "core/interface/pesquisa/client_data_set.h"
#include "core/sessao/valores_login.h"
#include "core/texto/preenchimento.h"
#include "model/produto/cadastro/nprodutos_dao.h"
#include "model/produto/cadastro/produto_dao.h"
#include "params/gerais/paracad.h"
#include "params/parametros_bo.h"
#include "registers/ecommerce/consultas_ecommerce.h"
#include "registers/ecommerce/ecom_produto_dao.h"
#include "registers/ecommerce/ecom_sincronizacao_dao.h"
#include "registers/ecommerce/produto_ecom.h"
#include "rotinas/conexao/parametros_da_conexao.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// How many codes a new SKU product draws before a code another station
// took first is given up on.
constexpr int kDadosEcomTentativasCodigo = 5;

// A duplicate can be reported under either code: no_dup for a unique index, unique_key_violation
// for a primary or unique key constraint. CriaProdutoSKU draws again only for these two.
bool dadosEcomCodigoTomado(const db::EDatabaseError& e)
{
    return e.TemGds(db::gds::no_dup) || e.TemGds(db::gds::unique_key_violation);
}

// The integer of a column read as text and trimmed; 0 when empty.
int dadosEcomInteiro(const db::TLinhaLida& Linha, const char* Coluna)
{
    // toInt also gives 0 for text that is not a number, so 0 covers both a missing and an
    // unreadable value.
    const QString texto = Linha.Texto(Coluna).trimmed();
    return texto.isEmpty() ? 0 : texto.toInt();
}

}  // namespace

// Any stored value other than exactly "S", an empty one included, counts as inactive.
bool TDmProdutoECommerce::ProdutoAtivo(const QString& CodProd)
{
    return TConsultasEcommerce(conexao_).AtivoDoProduto(CodProd) == u"S"_s;
}

bool TDmProdutoECommerce::TemFilhos(const QString& CodProd)
{
    return TConsultasEcommerce(conexao_).QuantidadeFilhos(CodProd) > 0;
}

QString TDmProdutoECommerce::MensagemAlteracaoAtivo(const QString& CodProd, bool NovoAtivo)
{
    // The new flag is compared with the stored one, so this has to be asked before the change is
    // saved. For an active product with children, false gives the deactivation text and true gives
    // an empty string. Without children the stored flag is not even read.
    if (!TemFilhos(CodProd) || NovoAtivo == ProdutoAtivo(CodProd))
        return {};
    if (NovoAtivo)
        return u"Você está reativando um produto com filhos. Lembre-se de que se seus filhos terão que ser "
               "reativados manualmente."_s;
    return u"Você está desativando um produto com filhos. Todos os filhos do mesmo também serão desativados. "
           "Lembre-se, no entanto, de que se este produto for reativado, seus filhos terão que ser reativados "
           "manualmente."_s;
}

QString TDmProdutoECommerce::RetornaCodigoPorReferencia(const QString& RefFabricante)
{
    return TConsultasEcommerce(conexao_).CodigoPorReferenciaFabricante(RefFabricante);
}

// One row feeds the reference data, the store fields and the product's own SKU entry. The checks
// that can raise come before the first write to Produto, so a missing product or an unknown kind
// leaves the caller's record as it was.
void TDmProdutoECommerce::CarregaProdutoECom(const QString& CodProd, TProdutoECom& Produto)
{
    const db::TLinhaLida l = TConsultasEcommerce(conexao_).ProdutoECom(CodProd);
    if (l.Vazia())
        throw Exception(u"Não foi encontrado nenhum produto com o código \"%1\""_s.arg(CodProd));

    // The casts to TTipoProdWeb and TPresente further down check nothing, so the range is tested
    // here on the plain integer: 4 passes, 5 raises. An empty column reads as 0 and passes, which
    // lets a product without store data through.
    const int tipo = dadosEcomInteiro(l, "TIPOPRODWEB");
    if (tipo < 0 || tipo > 4)
        throw Exception(u"Tipo de produto web desconhecido: %1"_s.arg(tipo));
    const int presente = dadosEcomInteiro(l, "PRESENTE");
    if (presente < 0 || presente > 2)
        throw Exception(u"Tipo de produto presente desconhecido: %1"_s.arg(presente));

    // A reference into Produto, so each assignment to r fills the caller's record directly.
    TProdutoEComReferencia& r = Produto.DadosReferencia;
    r.CodProd = l.Texto("CODPROD").trimmed();
    r.RefFabricante = l.Texto("REFFABRICANTE");
    r.Descricao = l.Texto("DESCRICAO");
    r.CodGrupo = l.Texto("CODGRUPO");
    r.CodSubGrupo = l.Texto("CODSUBGRUPO");
    r.CodFabricante = l.Texto("CODFABRIC");
    r.PrecoPor = l.Real("PRECOPOR");
    r.PrecoCheio = l.Real("PRECOCHEIO");
    r.EstoqueMinimo = l.Real("ESTOQUEMINIMO");
    r.Ativo = l.Texto("ATIVO") == u"S"_s;

    Produto.TituloProd = l.Texto("TITULOPROD");
    Produto.Modelo = l.Texto("MODELO");
    Produto.PesoProd = l.Real("PESOPROD");
    Produto.PesoEmbalagemProd = l.Real("PESOEMBALAGEMPROD");
    Produto.AlturaProd = l.Real("ALTURAPROD");
    Produto.AlturaEmbalagemProd = l.Real("ALTURAEMBALAGEMPROD");
    Produto.LarguraProd = l.Real("LARGURAPROD");
    Produto.LarguraEmbalagemProd = l.Real("LARGURAEMBALAGEMPROD");
    Produto.ProfundidadeProd = l.Real("PROFUNDIDADEPROD");
    Produto.ProfundidadeEmbalagemProd = l.Real("PROFUNDIDADEEMBALAGEMPROD");
    Produto.Voltagem = l.Inteiro("VOLTAGEM");
    Produto.DiasEntregaProd = l.Inteiro("DIASENTREGAPROD");
    Produto.QtdeMaxPorVenda = l.Inteiro("QTDEMAXPORVENDA");
    Produto.TipoProdWeb = static_cast<TTipoProdWeb>(tipo);
    Produto.Presente = static_cast<TPresente>(presente);

    Produto.DescricaoECom = l.Texto("DESCRICAOECOM");
    Produto.CaracteECom = l.Texto("CARACTEECOM");
    Produto.URLVideo = l.Texto("URLVIDEO");
    Produto.Garantia = l.Texto("GARANTIA");
    Produto.IntegracaoPendente = l.Texto("STATUSINTEGRACAO").trimmed() == u"1"_s;
    Produto.TemDadosECommerce = l.Texto("TEMDADOSECOMMERCE") == u"S"_s;
    // The store's own active flag, kept apart from r.Ativo, which comes from the ATIVO column.
    r.AtivoECom = l.Texto("ATIVOECOM") == u"S"_s;

    // Reset first so that nothing from an earlier load of the same Produto remains; the same row
    // then fills it.
    Produto.SKUProprio = TInformacaoSKU();
    LeSKU(l, Produto.SKUProprio);

    // Must stay after the assignments above, since it replaces the title, kind and gift just read
    // from the row. TemDadosECommerce itself stays false, which later makes GravaDadosECommerce
    // insert.
    if (!Produto.TemDadosECommerce) {
        Produto.TituloProd = r.Descricao;
        Produto.TipoProdWeb = TTipoProdWeb::Produto;
        Produto.Presente = TPresente::Nao;
    }
}

void TDmProdutoECommerce::LeSKU(const db::TLinhaLida& Linha, TInformacaoSKU& SKU)
{
    // Codes are trimmed because they are compared as text, in the loop check and against the "*"
    // marker. A parent code of blanks only thus becomes empty and TemPai false.
    SKU.CodProd = Linha.Texto("CODPROD").trimmed();
    SKU.CodProdPai = Linha.Texto("CODPRODPAI").trimmed();
    SKU.TemPai = !SKU.CodProdPai.isEmpty();
    SKU.RefFabricante = Linha.Texto("REFFABRICANTE");
    SKU.PrecoPor = Linha.Real("PRECOPOR");
    SKU.TamanhoSKU = Linha.Texto("TAMANHOSKU");
    SKU.CorSKU = Linha.Texto("CORSKU");
    SKU.VoltagemSKU = Linha.Texto("VOLTAGEMSKU");
    SKU.MaterialSKU = Linha.Texto("MATERIALSKU");
    SKU.FormaSKU = Linha.Texto("FORMASKU");
    SKU.PessoasSKU = Linha.Texto("PESSOASSKU");
    SKU.TecidoSKU = Linha.Texto("TECIDOSKU");
    SKU.EstampaSKU = Linha.Texto("ESTAMPASKU");
    SKU.RitmoSKU = Linha.Texto("RITMOSKU");
    SKU.EmbalagemSKU = Linha.Texto("EMBALAGEMSKU");
    SKU.Ativo = Linha.Texto("ATIVO") == u"S"_s;
    SKU.TemDadosECommerce = Linha.Texto("TEMDADOSECOMMERCE") == u"S"_s;
}

void TDmProdutoECommerce::CarregaListaSKU(const QString& CodProd, TListaInformacaoSKU& Lista)
{
    // Emptied before the lookup, so an unknown product leaves an empty list and raises nothing.
    Lista.Limpa();
    const db::TLinhaLida proprio = TConsultasEcommerce(conexao_).SKUDoProduto(CodProd);
    if (proprio.Vazia())
        return;
    auto entrada = std::make_unique<TInformacaoSKU>();
    LeSKU(proprio, *entrada);
    // Copied before the move, as entrada is null afterwards. The walk goes on with the code as the
    // row holds it, trimmed, not as the caller typed it.
    const QString codigo = entrada->CodProd;
    Lista.Adiciona(std::move(entrada));
    CarregaFilhos(codigo, Lista);
}

// Adds the descendants of CodProd, parent before child. If A has children B and C, and B has child
// D, the list ends as A, B, D, C: B and C are read together, then B is added and its subtree
// walked before C. The caller must already have put CodProd itself in Lista, since the loop check
// looks there.
void TDmProdutoECommerce::CarregaFilhos(const QString& CodProd, TListaInformacaoSKU& Lista)
{
    // The whole level is read before going down, so no query stays open
    // while the next one runs.
    std::vector<std::unique_ptr<TInformacaoSKU>> filhos;
    for (const QVariantHash& linha : TConsultasEcommerce(conexao_).SKUsFilhos(CodProd)) {
        auto filho = std::make_unique<TInformacaoSKU>();
        LeSKU(db::TLinhaLida(linha), *filho);
        // This check is what ends the recursion on circular data: if A is the parent of B and B of
        // A, reading B's children returns A, which is already listed. Entries added before the
        // raise stay in Lista.
        if (Lista.IndiceDe(filho->CodProd) >= 0)
            throw Exception(u"Detectado loop na hierarquia pai-filho do produto %1. Favor entrar em contato com o "
                            "suporte técnico."_s.arg(filho->CodProd));
        filhos.push_back(std::move(filho));
    }
    for (auto& filho : filhos) {
        const QString codigo = filho->CodProd;
        Lista.Adiciona(std::move(filho));
        CarregaFilhos(codigo, Lista);
    }
}

void TDmProdutoECommerce::PesquisaProdutos(const QString& Filtro, TClientDataSet& Destino)
{
    for (const QVariantHash& linha : TConsultasEcommerce(conexao_).PesquisaProdutos(Filtro)) {
        Destino.Append();
        for (int i = 0; i < Destino.FieldCount(); ++i) {
            TCampoMemoria& campo = Destino.Fields(i);
            // Hash keys match by exact case, so the field name is put in upper case to meet the
            // column names. A field with no such column is left unset.
            const QString coluna = campo.FieldName().toUpper();
            if (linha.contains(coluna))
                campo.SetValue(linha.value(coluna));
        }
        Destino.Post();
    }
}

void TDmProdutoECommerce::GravaProdutoECom(const TProdutoECom& Produto)
{
    GravaProduto(Produto);
    GravaDadosECommerce(Produto);
}

// Only the fields copied into ref reach PRODUTO here; the description and minimum stock that were
// loaded are not passed on. PrecoPor goes to Preco and PrecoCheio to Preco2.
void TDmProdutoECommerce::GravaProduto(const TProdutoECom& Produto)
{
    const TProdutoEComReferencia& r = Produto.DadosReferencia;
    TProdutoDaoImpl::TReferenciaECommerce ref;
    ref.RefFabricante = r.RefFabricante;
    ref.CodGrupo = r.CodGrupo;
    ref.CodSubGrupo = r.CodSubGrupo;
    ref.CodFabric = r.CodFabricante;
    ref.Ativo = r.Ativo;
    ref.Preco = r.PrecoPor;
    ref.Preco2 = r.PrecoCheio;
    TProdutoDaoImpl(conexao_).GravaReferenciaECommerce(r.CodProd, ref);
}

void TDmProdutoECommerce::GravaDadosECommerce(const TProdutoECom& Produto)
{
    TEcom_produtoDao dao(conexao_);
    // The flag is the one set at load time. Produto is const, so an insert does not turn it on:
    // the same record saved again would insert again unless reloaded.
    if (Produto.TemDadosECommerce)
        dao.Atualiza(Produto);
    else
        dao.Insere(Produto);
}

void TDmProdutoECommerce::GravaListaSKU(TListaInformacaoSKU& Lista)
{
    TEcom_produtoDao ecom(conexao_);
    TProdutoDaoImpl produtos(conexao_);
    for (int i = 0; i < Lista.Quantidade(); ++i) {
        TInformacaoSKU& sku = Lista.Item(i);
        // Has to come first: CriaProdutoSKU replaces the "*" with the real code, and both writes
        // below find their rows by sku.CodProd. The price is not passed at creation, so a new SKU
        // gets it from GravaSKUECommerce.
        if (sku.CodProd == TInformacaoSKU::CodigoNovo())
            CriaProdutoSKU(sku);
        ecom.GravaAtributosSKU(sku);
        produtos.GravaSKUECommerce(sku.CodProd, sku.RefFabricante, sku.PrecoPor, sku.Ativo);
    }
}

void TDmProdutoECommerce::CriaProdutoSKU(TInformacaoSKU& SKU)
{
    TProdutoDaoImpl produtos(conexao_);
    // Has no end condition: it leaves by the break after a successful insert or by an exception. A
    // taken code on attempts 1 to 4 draws again; on attempt 5 the database error goes to the
    // caller.
    for (int tentativa = 1;; ++tentativa) {
        const QString codigo = GeraCodigoProduto();
        if (codigo.isEmpty())
            throw Exception(u"Não é possível criar o produto SKU: os códigos de produto são informados pelo "
                            "usuário."_s);
        try {
            // A duplicate key is undone with its statement alone, so the
            // code is drawn again within the same transaction.
            produtos.CriaProdutoSKU(codigo, SKU.CodProdPai, SKU.RefFabricante, SKU.Ativo,
                                    QDateTime(relogio::hoje(), QTime(0, 0)));
            // Set only once the insert has worked, so after a failure the entry still carries "*"
            // and still counts as new.
            SKU.CodProd = codigo;
            break;
        } catch (const db::EDatabaseError& e) {
            // Errors other than a taken code are passed on at the first attempt, unchanged.
            if (!dadosEcomCodigoTomado(e) || tentativa >= kDadosEcomTentativasCodigo)
                throw;
        }
    }
    // Runs before GravaListaSKU writes the attributes, so the SKU's own values are written last.
    TEcom_produtoDao(conexao_).CopiaDoPai(SKU.CodProd, SKU.CodProdPai);
}

void TDmProdutoECommerce::AtualizaReplicacao(const TProdutoECom& Produto)
{
    // The parent is taken from SKUProprio, so the record must have had that entry filled, as
    // CarregaProdutoECom does.
    if (!Produto.SKUProprio.CodProdPai.trimmed().isEmpty())
        TEcom_produtoDao(conexao_).ReplicaFilhoPai(Produto.DadosReferencia.CodProd);
    else
        TProdutoDaoImpl(conexao_).LimpaReplicacaoECommerce(Produto.DadosReferencia.CodProd);
}

void TDmProdutoECommerce::DesativaProduto(const QString& CodProd)
{
    try {
        TProdutoDaoImpl(conexao_).DesativaProdutoECommerce(CodProd);
    } catch (const db::EDatabaseError& e) {
        // Giving both values to one arg call fills the two places in a single pass, so a "%1"
        // inside the database text is not mistaken for a marker. Exceptions of other kinds pass
        // without this message.
        db::RelancarComMensagem(u"Erro ao desativar o produto %1\r%2"_s.arg(CodProd, MensagemDe(e)), e);
    }
}

void TDmProdutoECommerce::DesativaECommerce(const QString& CodProd)
{
    try {
        TEcom_produtoDao(conexao_).Desativa(CodProd);
    } catch (const db::EDatabaseError& e) {
        db::RelancarComMensagem(u"Erro ao desativar o produto %1\r%2"_s.arg(CodProd, MensagemDe(e)), e);
    }
}

void TDmProdutoECommerce::ExcluiDadosECommerce(const QString& CodProd)
{
    try {
        // Children are looked up before anything is written. The deactivation below runs in both
        // cases, with or without the row's removal.
        if (!TemFilhos(CodProd))
            TEcom_produtoDao(conexao_).Exclui(CodProd);
        DesativaProduto(CodProd);
    } catch (const db::EDatabaseError& e) {
        db::RelancarComMensagem(u"Erro ao excluir os dados de E-Commerce %1\r%2"_s.arg(CodProd, MensagemDe(e)), e);
    }
}

void TDmProdutoECommerce::MarcaExclusaoRemota(const QString& CodProd)
{
    try {
        // Both steps rely on the caller's transaction: if the second fails, the deactivation is
        // undone only by the caller's rollback.
        DesativaProduto(CodProd);
        TEcom_sincronizacaoDao(conexao_).MarcaExclusaoRemota(u"PRODUTO"_s, CodProd);
    } catch (const db::EDatabaseError& e) {
        db::RelancarComMensagem(
            u"Erro ao marcar o produto %1 para exclusão no sistema de E-Commerce:\r%2"_s.arg(CodProd, MensagemDe(e)),
            e);
    }
}

QString TDmProdutoECommerce::GeraCodigoProduto()
{
    // Without a parameter record the mode is empty and the code falls to the last rule, greatest
    // code plus one.
    const auto paracad = ParametrosDaConexao(conexao_)->RetornaParacad();
    const QString modo = paracad ? paracad->GetCodempresaprod() : QString();
    const QString filial = ValoresLogin().FilialLogada;
    // Two characters of the branch and four digits: branch "03" with number 57 gives "030057".
    if (modo == u"S"_s)
        return filial.left(2) + FStrZero(QString::number(TNprodutosDao(conexao_).ProximoNumero(filial)), 4);
    // Only the branch's second character and five digits, again six in all: branch "03" with
    // number 57 gives "300057".
    if (modo == u"E"_s)
        return filial.mid(1, 1) + FStrZero(QString::number(TNprodutosDao(conexao_).ProximoNumero(filial)), 5);
    // The empty result is a signal, not a code; CriaProdutoSKU turns it into an exception.
    if (modo == u"M"_s)
        return {};
    // A greatest code of 123 gives "000124".
    return FStrZero(QString::number(TProdutoDaoImpl(conexao_).RetornaMaiorCodigo() + 1), 6);
}
