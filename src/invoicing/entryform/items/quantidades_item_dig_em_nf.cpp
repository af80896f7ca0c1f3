/*
 * Checks and converts the quantity of an item, reading the unit, product and grade from the form's
 * fields by name. FValidaMultiplo fetches the product's multiple and hands it to
 * FQuantidadeEhMultiplo, while FConverteQuantidadeUnidade combines the operation and factor of the
 * unit. The measures live in a list held by the engine: PCarregaMedidasItem fills it from the
 * saved row, and PVerificaQuantidadeMedidas compares it with the typed quantity. Entries are found
 * by product, grade and item, so these must be current on the form before either of them runs.
 */
#include "invoicing/entryform/items/quantidades_item_dig_em_nf.h"

#include "core/db/condicao_sql.h"
#include "core/funcoes/excecao.h"
#include "core/funcoes/message_util.h"
#include "core/sessao/sessao_atual.h"
#include "core/texto/formato_br.h"
#include "invoicing/entryform/engine/itens_dig_em_nf_dados.h"
#include "invoicing/entryform/engine/visao_dig_em_nf.h"
#include "model/pedidos/itens/pedidoi_dao.h"
#include "model/produto/cadastro/produto_dao.h"
#include "model/produto/unidades/unidades_dao.h"
#include "params/dav/paramdav.h"
#include "params/parametros_bo.h"
#include "params/pdv/parapdv.h"
#include "invoicing/entryform/itementry/itens_dig_em_nf.h"
#include "invoicing/entryform/imports/importacao_dig_em_nf.h"

#include <cmath>

namespace {

// The shortest decimal text of a multiple, with a decimal comma.
QString textoMultiploProduto(double Multiplo)
{
    // Format 'g' drops trailing zeros and 15 digits hide binary noise, so 2.5 becomes "2,5" and 12
    // becomes "12".
    return QString::number(Multiplo, 'g', 15).replace(u'.', u',');
}

}  // namespace

bool TQuantidadesItemDigEmNf::usaPreVenda(const QString& CodEmpresa)
{
    return TParametrosBO::getInstancia(m_.Conexao())
               ->RetornaParaDivEmp(CodEmpresa, QStringLiteral("UTILIZADAV"))
               ->GetCampoInteger()
        != 0;
}

QString TQuantidadesItemDigEmNf::FParametroValidaMultiplo()
{
    const QString filial = sessaoAtual::codigoFilial();
    TParametrosBO* bo = TParametrosBO::getInstancia(m_.Conexao());
    // The same switch picks the parameter here and the screen path named in the warning of
    // FQuantidadeEhMultiplo, so the two have to stay in step.
    if (usaPreVenda(filial)) {
        const auto dav = bo->RetornaParamdav(filial);
        return dav ? dav->GetValidamultiplo() : QString();
    }
    const auto pdv = bo->RetornaParapdv();
    return pdv ? pdv->GetValidarmultiplos() : QString();
}

bool TQuantidadesItemDigEmNf::FValidaMultiplo(const QString& CodProd, double Quantidade)
{
    const double multiplo = TProdutoDaoImpl(m_.Conexao()).Multiplo(CodProd);
    if (multiplo <= 0)
        return true;
    return FQuantidadeEhMultiplo(CodProd, Quantidade, multiplo);
}

bool TQuantidadesItemDigEmNf::FQuantidadeEhMultiplo(const QString& CodProd, double Quantidade, double Multiplo)
{
    // The test on Multiplo comes first and keeps the division away from zero. With multiple 2.5, a
    // quantity of 7.5 rounds to 3 multiples and differs by 0, so it passes; 7 gives 2.8, rounds to
    // 3 multiples or 7.5, differs by 0.5 and is refused.
    if (Multiplo <= 0 || std::fabs(Quantidade - std::round(Quantidade / Multiplo) * Multiplo) < 0.001)
        return true;
    const QString onde = usaPreVenda(sessaoAtual::codigoFilial())
        ? QStringLiteral("A validação de múltiplos está configurada nos parâmetros do \rPré-Venda (Movimentos > "
                         "Vendas > Pré-Venda > Pré-Venda >\rBotão 'Configurações' > Aba 'Produtos e Preços' > "
                         "Validar múltiplos).\r\r")
        : QStringLiteral("A validação de múltiplos está configurada nos parâmetros do \rPDV (Movimentos > Vendas > "
                         "PDV > Botão 'Configurar' > \rAba 'Produtos' > Validar múltiplos).\r\r");
    const QString fim = QStringLiteral(" não é múltiplo de ") + textoMultiploProduto(Multiplo)
        + QStringLiteral(".\rCorrija a quantidade para continuar.");
    IVisaoDigEmNf& v = m_.Visao();
    const QString campo = QStringLiteral("Quantidade");
    // While an import validates, the message carries the product code passed in. Otherwise the
    // alert appears only if the form has a product; without one the quantity is still refused, but
    // silently.
    if (m_.Importacao().ValidandoImportacao())
        TMessageUtil::MostrarAlerta(onde + QStringLiteral("Quantidade informada para o produto ") + CodProd + fim);
    else if (!v.Texto(QStringLiteral("CodProd")).trimmed().isEmpty())
        TMessageUtil::MostrarAlerta(onde + QStringLiteral("Quantidade informada") + fim);
    // A disabled field is neither focused nor cleared, so the refused quantity stays visible there
    // and the caller has to act on the false result.
    if (v.Habilitado(campo)) {
        v.Focar(campo);
        v.DefinirTexto(campo, {});
    }
    return false;
}

QString TQuantidadesItemDigEmNf::FMultDivideUnidade()
{
    // Reads the unit from the form at each call, as FFatorConversaoUnidade does, so both answers
    // belong to the same unit only while the field does not change between them.
    const auto conversao = TUnidadesDao(m_.Conexao()).Conversao(m_.Visao().Texto(QStringLiteral("Unidade")).trimmed());
    return conversao ? conversao->first.trimmed() : QString();
}

double TQuantidadesItemDigEmNf::FFatorConversaoUnidade()
{
    const auto conversao = TUnidadesDao(m_.Conexao()).Conversao(m_.Visao().Texto(QStringLiteral("Unidade")).trimmed());
    return conversao ? conversao->second : 0;
}

double TQuantidadesItemDigEmNf::FConverteQuantidadeUnidade(double Quantidade)
{
    IVisaoDigEmNf& v = m_.Visao();
    const QString unidade = v.Texto(QStringLiteral("Unidade")).trimmed();
    // With the unit field hidden or blank, the quantity is taken to be in the output unit already.
    if (!v.Visivel(QStringLiteral("Unidade")) || unidade.isEmpty())
        return Quantidade;
    // The product open on the item, or else the one typed.
    const QString saida = m_.Itens().Produto().isEmpty()
                              ? TProdutoDaoImpl(m_.Conexao()).UnidadeSaida(v.Texto(QStringLiteral("CodProd")).trimmed())
                              : m_.Itens().Produto().value(QStringLiteral("UNIDADESAIDA")).toString();
    // Leaving here before the factor is read lets the output unit itself work without a conversion
    // factor.
    if (unidade == saida.trimmed())
        return Quantidade;
    const QString multDivide = FMultDivideUnidade();
    const double fator = FFatorConversaoUnidade();
    // FFatorConversaoUnidade also gives 0 for a unit without a row, so an unknown unit raises this
    // exception too. It must come before the division below.
    if (fator == 0)
        throw Exception(QStringLiteral("A unidade ") + unidade
                        + QStringLiteral(" não tem fator de conversão cadastrado."));
    // Only "M" multiplies; any other mark, a blank one included, divides. With factor 12, a
    // quantity of 24 becomes 288 under "M" and 2 otherwise.
    return multDivide == QLatin1String("M") ? Quantidade * fator : Quantidade / fator;
}

// Returns the first entry that matches, or -1. An IdItem of -1 leaves the item out of the
// comparison, so product and grade alone decide.
int TQuantidadesItemDigEmNf::FIndiceMedidas(const QList<TMedidas>& Medidas, int IdItem, const QString& CodGrade,
                                            const QString& CodProd)
{
    for (int i = 0; i < Medidas.size(); ++i) {
        const TMedidas& m = Medidas.at(i);
        if (m.CodProd == CodProd && m.CodGrade == CodGrade && (IdItem == -1 || m.IdItem == IdItem))
            return i;
    }
    return -1;
}

// Moves the later entries down one place and blanks the last, leaving the list the same size: A,
// B, C without index 0 becomes B, C, blank. Callers that want a shorter list call removeLast
// afterwards, and only with a valid index, because an invalid one changes nothing here and
// removeLast would then drop a real entry.
void TQuantidadesItemDigEmNf::PExcluiMedidas(QList<TMedidas>& Medidas, int Indice)
{
    if (Indice < 0 || Indice >= Medidas.size())
        return;
    for (int i = Indice; i + 1 < Medidas.size(); ++i)
        Medidas[i] = Medidas.at(i + 1);
    Medidas.last() = TMedidas{};
}

// Keeps the number of entries and resets each in place. The item is set to -1 so that a cleared
// entry does not point to an item number.
void TQuantidadesItemDigEmNf::PLimpaMedidas(QList<TMedidas>& Medidas)
{
    for (TMedidas& m : Medidas) {
        m = TMedidas{};
        m.IdItem = -1;
    }
}

// The first entry of the product with both pieces and length decides; grade and item are not
// compared, and later entries are not reached. Without such an entry the answer is false.
bool TQuantidadesItemDigEmNf::FQuantidadeConfereMedidas(const QList<TMedidas>& Medidas, const QString& CodProd,
                                                        double Quantidade)
{
    for (const TMedidas& m : Medidas)
        if (m.CodProd == CodProd && m.NumPecas != 0 && m.Comprimento != 0) {
            const double medida = m.NumPecas * m.Comprimento * m.Largura * m.Espessura;
            // The tolerance grows with the measure but never falls below 1e-9. Two pieces of 3 by
            // 1.5 by 1 measure 9, so 9 agrees and 9.01 does not.
            return std::fabs(medida - Quantidade) <= 1e-9 * std::max(1.0, std::fabs(medida));
        }
    return false;
}

void TQuantidadesItemDigEmNf::PVerificaQuantidadeMedidas(const QString& Unidade)
{
    const QString unidade = Unidade.trimmed().toUpper();
    if (unidade != QLatin1String("M2") && unidade != QLatin1String("M3"))
        return;
    IVisaoDigEmNf& v = m_.Visao();
    const QString codProd = v.Texto(QStringLiteral("CodProd")).trimmed();
    // The grade code is the first four characters of the combo text.
    const int indice = FIndiceMedidas(m_.MedidasItens(), m_.Itens().IdItemAtual(),
                                      v.Texto(QStringLiteral("ComboGrade")).left(4), codProd);
    // Text that cannot be read as a number counts as 0, which then disagrees with any measure
    // other than zero.
    const double quantidade = formatoBR::lerNumero(v.Texto(QStringLiteral("Quantidade"))).value_or(0);
    // No entry for this item means there is nothing to contradict, so the question is not asked.
    if (indice < 0 || FQuantidadeConfereMedidas(m_.MedidasItens(), codProd, quantidade))
        return;
    if (!TMessageUtil::Perguntar(QStringLiteral("A quantidade digitada para o produto ") + codProd
                                + QStringLiteral(" está com um valor diferente das medidas informadas. \rDeseja "
                                                 "continuar? (Caso confirme, as medidas informadas anteriormente "
                                                 "serão zeradas.)"))) {
        const TMedidas& m = m_.MedidasItens().at(indice);
        v.DefinirTexto(QStringLiteral("Quantidade"),
                       formatoBR::numero(m.NumPecas * m.Comprimento * m.Largura * m.Espessura,
                                         itensDigEmNf::kCasasQuantidade));
        return;
    }
    PExcluiMedidas(m_.MedidasItens(), indice);
    // PExcluiMedidas has just left a blank entry at the end, and this takes it away. The index was
    // checked above, so a shift did take place.
    m_.MedidasItens().removeLast();
}

void TQuantidadesItemDigEmNf::PCarregaMedidasItem()
{
    if (!m_.PedidoC())
        return;
    IVisaoDigEmNf& v = m_.Visao();
    const QString codProd = v.Texto(QStringLiteral("CodProd")).trimmed();
    const QString grade = v.Texto(QStringLiteral("ComboGrade")).left(4);
    const TCondicaoSQL onde(QStringLiteral("WHERE CODEMPRESA = :CODEMPRESA AND TIPOPEDIDO = '51' AND CODPEDIDO = "
                                           ":CODPEDIDO AND CODPROD = :CODPROD AND CODGRADE = :CODGRADE AND ID_ITEM = "
                                           ":ID_ITEM"),
                            {{QStringLiteral("CODEMPRESA"), sessaoAtual::codigoFilial()},
                             {QStringLiteral("CODPEDIDO"), m_.PedidoC()->GetCodpedido()},
                             {QStringLiteral("CODPROD"), codProd},
                             {QStringLiteral("CODGRADE"), grade},
                             {QStringLiteral("ID_ITEM"), m_.Itens().IdItemAtual()}});
    // The row is looked up by the keys shown on the form; an item not saved yet has no row, and
    // the measures typed for it stay as they are.
    const auto linha = TPedidoiDaoImpl(m_.Conexao()).RetornaItem(onde);
    if (!linha)
        return;
    const int indice = FIndiceMedidas(m_.MedidasItens(), m_.Itens().IdItemAtual(), grade, codProd);
    if (indice < 0) {
        // A row without pieces or without length carries no measure, so no entry is made. The same
        // pair of fields is what FQuantidadeConfereMedidas requires of an entry.
        if (linha->GetNumpecas() != 0 && linha->GetComprimento() != 0)
            m_.MedidasItens().append(TMedidas{codProd, linha->GetCodgrade(), linha->GetId_Item(), linha->GetNumpecas(),
                                            linha->GetComprimento(), linha->GetLargura(), linha->GetEspessura()});
        return;
    }
    // The saved row wins over what the entry held. The reference points into the list, so it must
    // not be used after the removal below.
    TMedidas& m = m_.MedidasItens()[indice];
    m.NumPecas = linha->GetNumpecas();
    m.Comprimento = linha->GetComprimento();
    m.Largura = linha->GetLargura();
    m.Espessura = linha->GetEspessura();
    // Here both values must be zero for the entry to go; an existing entry with just one of them
    // zero is kept.
    if (m.NumPecas == 0 && m.Comprimento == 0) {
        PExcluiMedidas(m_.MedidasItens(), indice);
        m_.MedidasItens().removeLast();
    }
}
