/*
 * Reads and writes the ST rows, keyed by product and state, through the inherited table access.
 * The reads catch a failure and raise it again under a fixed text with the cause attached, while
 * the two writing methods run all their rows inside one transaction and report failures through
 * the parameters module. Deletion does neither: it issues one statement and lets errors pass as
 * they come.
 */
#include "model/impostos/difal/st_por_uf_dao.h"
#include "core/db/sql_direto.h"

#include "core/db/custom_connection.h"
#include "core/db/field.h"
#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"
#include "params/dao_parametros.h"

namespace {

const QString kFalhaLista = QStringLiteral("Desculpe, houve uma falha ao buscar os registros");
const QString kFalhaPesquisa = QStringLiteral("Houve uma falha na pesquisa.");

// Being noreturn, it lets the reading methods end in their catch block without a return value. The
// cause follows the fixed text after a carriage return.
[[noreturn]] void falhaDeLeitura(const QString& Texto, const std::exception& e)
{
    throw Exception(Texto + QLatin1Char('\r') + MensagemDe(e));
}

// RetornarAliquotaFCP writes its own SELECT but takes its values from here, so the parameter names
// must stay the same in both places.
TCondicaoSQL doProdutoNoEstado(const QString& CodProd, const QString& UF)
{
    return TCondicaoSQL(QStringLiteral("CODPROD = :PCODPROD AND UF = :PUF"),
                        {{QStringLiteral("PCODPROD"), CodProd}, {QStringLiteral("PUF"), UF}});
}

}  // namespace

TSTPorUFDao::TSTPorUFDao(TCustomConnection* Conexao)
    : TDaoModelo(Conexao, QStringLiteral("STNASAIDAPORUF"), {QStringLiteral("CODPROD"), QStringLiteral("UF")})
{
}

std::unique_ptr<TColSTporUF> TSTPorUFDao::RetornarLista(const QString& CodProd)
{
    try {
        auto lista = std::make_unique<TColSTporUF>();
        // Acrescentar's result of 0 means no row was added, and the empty list is dropped in
        // favour of nullptr.
        if (Acrescentar(*lista, TCondicaoSQL(QStringLiteral("CODPROD = :PRMCOD"), {{QStringLiteral("PRMCOD"), CodProd}}))
            == 0)
            return nullptr;
        return lista;
    } catch (const std::exception& e) {
        falhaDeLeitura(kFalhaLista, e);
    }
}

std::unique_ptr<TSTporUF> TSTPorUFDao::Retornar(const QString& CodProd, const QString& UF)
{
    try {
        return Primeiro(doProdutoNoEstado(CodProd, UF));
    } catch (const std::exception& e) {
        falhaDeLeitura(kFalhaPesquisa, e);
    }
}

double TSTPorUFDao::RetornarAliquotaFCP(const QString& CodProd, const QString& UF)
{
    try {
        TSQLQuery& q = Consulta(QStringLiteral("SELECT ALIQUOTAFCP FROM STNASAIDAPORUF WHERE CODPROD = :PCODPROD "
                                               "AND UF = :PUF"),
                                doProdutoNoEstado(CodProd, UF));
        q.Open();
        // The rate is copied out before Close; a missing row and a stored rate of 0 give the same
        // result.
        const double aliquota = q.Eof() ? 0.0 : q.Fields(0).AsFloat();
        q.Close();
        return aliquota;
    } catch (const std::exception& e) {
        falhaDeLeitura(kFalhaPesquisa, e);
    }
}

bool TSTPorUFDao::GravarLista(const TColSTporUF& Lista)
{
    try {
        // An exception from one row leaves the lambda and so abandons the whole batch.
        Conexao()->ExecutarEmTransacao([&] {
            for (const TSTporUF* linha : Lista.Itens())
                GravarModelo(linha);
        });
        return true;
    } catch (const std::exception& e) {
        parametros::FalhaDeGravacao(QStringLiteral("inserir"), QStringLiteral("TSTPorUFDao"), e);
    }
}

bool TSTPorUFDao::GravarParaEstados(const TSTporUF& Linha, const QStringList& Estados)
{
    try {
        Conexao()->ExecutarEmTransacao([&] {
            // One working row serves every state: the rates are copied once and only the state
            // changes between writes. The state held in Linha is ignored, so Estados with SP and
            // RJ writes two rows with equal rates, and an empty Estados writes none and still
            // returns true.
            TSTporUF doEstado;
            doEstado.SetCodProd(Linha.GetCodProd());
            doEstado.SetPercBase(Linha.GetPercBase());
            doEstado.SetMVA(Linha.GetMVA());
            doEstado.SetAliquota(Linha.GetAliquota());
            doEstado.SetAliquotaFCP(Linha.GetAliquotaFCP());
            for (const QString& uf : Estados) {
                doEstado.SetUF(uf);
                GravarModelo(&doEstado);
            }
        });
        return true;
    } catch (const std::exception& e) {
        parametros::FalhaDeGravacao(QStringLiteral("inserir"), QStringLiteral("TSTPorUFDao"), e);
    }
}

int TSTPorUFDao::ExcluirDoProduto(const QString& CodProd)
{
    return db::ExecutarSql(Conexao(), QStringLiteral("DELETE FROM STNASAIDAPORUF WHERE CODPROD = :PCODPROD"),
                           {{QStringLiteral("PCODPROD"), CodProd}});
}
