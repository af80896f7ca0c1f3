/*
 * Supplies what relating a product to further units needs: starting prices, candidate units and a
 * free barcode for each unit. Product data comes through the shared TProdutoBO instance, while
 * branch prices, units and existing barcodes are read by DAOs on the connection given. For a
 * barcode, the caller first gets the base from BaseCodigoBarra and passes it to CodigoBarraLivre,
 * which adds the prefix, a number and the digit from DigitoEAN13. Nothing here writes to the
 * database.
 */
#include "model/produto/cadastro/relacao_produto_unidade_bo.h"

#include "core/db/condicao_sql.h"
#include "core/db/sql_connection.h"
#include "core/funcoes/excecao.h"
#include "model/pedidos/itens/produto_bo.h"
#include "model/produto/cadastro/produto.h"
#include "model/produto/precos/precofilial.h"
#include "model/produto/precos/precofilial_dao.h"
#include "model/produto/unidades/produnid_dao.h"
#include "model/produto/unidades/unidades.h"
#include "model/produto/unidades/unidades_dao.h"
#include "params/faturamento/parafat.h"
#include "params/parametros_bo.h"

TRelacaoProdutoUnidadeBO::TRelacaoProdutoUnidadeBO(TSQLConnection* Conexao) : conexao_(Conexao) {}

// On false, UnidadeSaida and Precos keep what the caller had in them.
bool TRelacaoProdutoUnidadeBO::PrecosPadrao(const QString& CodProd, bool PorFilial, const QString& Filial,
                                            QString& UnidadeSaida, double (&Precos)[4])
{
    const auto produto = TProdutoBO::getInstancia()->BuscaProduto(CodProd, true);
    if (!produto)
        return false;
    UnidadeSaida = produto->GetUnidadesaida();
    std::unique_ptr<TPrecofilial> daFilial;
    if (PorFilial)
        daFilial = TPrecofilialDaoImpl(conexao_).RetornaPrecofilial(Filial, CodProd);
    // The branch row is taken as a whole: a zero price in it is used as it stands and does not
    // fall back to the product's price.
    Precos[0] = daFilial ? daFilial->GetPreco() : produto->GetPreco();
    Precos[1] = daFilial ? daFilial->GetPreco2() : produto->GetPreco2();
    Precos[2] = daFilial ? daFilial->GetPreco3() : produto->GetPreco3();
    Precos[3] = daFilial ? daFilial->GetPreco4() : produto->GetPreco4();
    return true;
}

QList<TRelacaoProdutoUnidadeBO::TUnidadeOferecida>
TRelacaoProdutoUnidadeBO::UnidadesOferecidas(const QString& UnidadePadrao)
{
    const auto parafat = TParametrosBO::getInstancia()->RetornaParafat();
    TCondicaoSQL filtro;
    // Missing parameters count as the option being off.
    if (parafat && parafat->GetIncluiFatorConversaoUm() != 0)
        filtro = TCondicaoSQL(QStringLiteral(" Where Unidades.Unidade <> :UNIDADEPADRAO And Unidades.Multdivide = 'M' "
                                             "Order By 1 "),
                              {{QStringLiteral("UNIDADEPADRAO"), UnidadePadrao.toUpper()}});
    else
        filtro = TCondicaoSQL(QStringLiteral(" Where Unidades.Fatorconversao <> 1 And Unidades.Multdivide = 'M' "
                                             "Order By 1 "));
    QList<TUnidadeOferecida> r;
    if (const auto unidades = TUnidadesDao(conexao_).RetornaUnidades(filtro))
        for (int i = 0; i < unidades->Count(); ++i) {
            const TUnidades* u = unidades->GetItem(i);
            r.append({u->GetUnidade(), u->GetDescricao(), u->GetFatorconversao()});
        }
    return r;
}

// Weights alternate 1 and 3 from the left. For 700100000123 the sum is 9 + 3 * 5 = 24, so the
// digit is 6. The outer % 10 turns 10 into 0 when the sum ends in 0. Doze must hold at least
// twelve characters, all digits.
int TRelacaoProdutoUnidadeBO::DigitoEAN13(const QString& Doze)
{
    int soma = 0;
    for (int i = 0; i < 12; ++i)
        soma += Doze.at(i).digitValue() * (i % 2 == 0 ? 1 : 3);
    return (10 - soma % 10) % 10;
}

QString TRelacaoProdutoUnidadeBO::BaseCodigoBarra(const QString& CodProd)
{
    const QString base = CodProd.trimmed();
    bool numero = false;
    base.toLongLong(&numero);
    if (!numero)
        throw Exception(QStringLiteral("Código de produto não numérico."));
    // Always eight characters: "123" gives "00000123" and "123456789" gives "23456789". Codes that
    // agree in their last eight digits share a base, and the number in CodigoBarraLivre tells them
    // apart.
    return base.size() > 8 ? base.right(8) : base.rightJustified(8, QLatin1Char('0'));
}

QString TRelacaoProdutoUnidadeBO::CodigoBarraLivre(const QString& Base, const QString& Filial,
                                                   const std::function<bool(const QString&)>& EmUso)
{
    TProdunidDao produnid(conexao_);
    for (int n = 1; n <= 99; ++n) {
        // Two digits of prefix, two of number and eight of base make the twelve that DigitoEAN13
        // expects, so Base must come from BaseCodigoBarra.
        const QString doze = QStringLiteral("70") + QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')) + Base;
        const QString candidato = doze + QString::number(DigitoEAN13(doze));
        // The candidate is not reserved anywhere. A caller that picks several barcodes before
        // saving must report those already picked through EmUso, or it gets the same one again. An
        // empty EmUso is allowed and skips that test.
        if (produnid.RetornaProdunidPorCodBarra(candidato, QStringLiteral(""))
            || TProdutoBO::getInstancia()->ExisteReferencia(Filial, candidato) || (EmUso && EmUso(candidato)))
            continue;
        return candidato;
    }
    return {};
}
