/*
 * Answers two questions about a DAV: whether another document has already consumed it, and whether
 * an order key names a DAV that still holds. VerificaDAVImportado asks the first by chaining the
 * single checks until one says yes; each check reads the database and raises its failures again
 * under a prefix. VerificaDAVValido answers the second, and VerificaNotaDeDAV reaches it after
 * finding the document an invoice order came from. Nothing is kept between calls: the connection
 * and the keys come in with each one.
 */
#include "model/pedidos/dav/verifica_utilizacao_do_dav.h"

#include "core/funcoes/relogio.h"
#include "core/db/erro_banco.h"
#include "core/db/sql_connection.h"
#include "core/esquema/campo_util.h"
#include "core/funcoes/excecao.h"
#include "core/sessao/valores_login.h"
#include "model/fiscal/notas/nfsaidc_dao.h"
#include "model/fiscal/pdv/cupom_pdv_dao.h"
#include "model/pedidos/dav/consultas_dav.h"
#include "model/pedidos/pedido/pedidoc_dao.h"
#include "params/gerais/paradivemp.h"
#include "params/pdv/paramecf.h"
#include "params/parametros_bo.h"

namespace {

bool usaDav(const QString& Codempresa)
{
    return TParametrosBO::getInstancia()->RetornaParaDivEmp(Codempresa, QStringLiteral("UTILIZADAV"))->GetCampoInteger()
           == 1;
}

// Runs a check; a failure is raised again as Prefixo + its text.
template <class F>
bool verificarDav(const QString& Prefixo, F Corpo)
{
    // Only exceptions derived from std::exception get the prefix; others pass as they are. No
    // return follows the catch, so RelancarComMensagem has to leave by throwing.
    try {
        return Corpo();
    } catch (const std::exception& e) {
        db::RelancarComMensagem(Prefixo + MensagemDe(e), e);
    }
}

const QString kPrefixoVerificacao = QStringLiteral("\r");
const QString kPrefixoImportado = QStringLiteral("Erro ao validar se o documento já foi importado:\r\n");

}  // namespace

std::unique_ptr<TSQLQuery> TVerificaUtilizacaoDoDAV::CriaQuery(TSQLConnection* Conexao, const QString& SQL)
{
    return TCampoUtil::CriarQuery(Conexao, SQL);
}

int TVerificaUtilizacaoDoDAV::RetornaTipoUtilizacao()
{
    const std::shared_ptr<const TParamecf> paramecf = TParametrosBO::getInstancia()->RetornaParamecf();
    // The two answers combine like bits, 2 for DAVs and 1 for the fiscal-device rules: DAVs on
    // with Utilizapafecf other than "S" gives 2, both on gives 3. A missing PARAMECF row counts as
    // rules off.
    const bool paf = paramecf && paramecf->GetUtilizapafecf() == QLatin1String("S");
    const bool dav = usaDav(ValoresLogin().FilialLogada);
    return dav ? (paf ? 3 : 2) : (paf ? 1 : 0);
}

bool TVerificaUtilizacaoDoDAV::VerificaDAVImportado(TSQLConnection* Conexao, const QString& Codempresa,
                                                    bool VerificaFaturados, const QString& Codcliente,
                                                    const QString& Codpedido)
{
    // Evaluation stops at the first check that answers true. A check that fails throws and ends
    // the chain too, instead of counting as false. The keys are all texts and VerificaCupomDAV
    // takes the customer before the DAV, so a swapped pair would compile unnoticed.
    return VerificaNotaDAV(Conexao, Codempresa, Codpedido) || VerificaCupomDAV(Conexao, Codempresa, Codcliente, Codpedido)
           || VerificaDAVImportadoEmNota(Conexao, Codempresa, Codpedido)
           || VerificaDAVImpressoECF(Conexao, Codempresa, Codpedido)
           || (VerificaFaturados
               && (VerificaOrcamentoFaturado(Conexao, Codempresa, Codcliente, true, Codpedido)
                   || VerificaDAVFaturadoEmOutroDAV(Conexao, Codempresa, true, Codpedido)));
}

bool TVerificaUtilizacaoDoDAV::VerificaNotaDAV(TSQLConnection* Conexao, const QString& Codempresa,
                                               const QString& Codpedido)
{
    return verificarDav(kPrefixoVerificacao, [&] {
        // Older databases do not record on the invoice the DAV it came from.
        if (!TCampoUtil::ExisteCampo(Conexao, QStringLiteral("NFSAIDC"), QStringLiteral("CODEMPRESADAV")))
            return false;
        return TNfsaidcDao(Conexao).ContaNotasDoDav(Codempresa, Codpedido) > 0;
    });
}

bool TVerificaUtilizacaoDoDAV::VerificaCupomDAV(TSQLConnection* Conexao, const QString& Codempresa,
                                                const QString& Codcliente, const QString& Coddav)
{
    return verificarDav(kPrefixoVerificacao, [&] {
        const QList<QPair<QString, QString>> cupons =
            TEncerraDaoImpl(Conexao).RetornaCuponsDav(Coddav, Codempresa, Codcliente);
        if (cupons.isEmpty())
            return false;
        // Without DAVs in this branch the coupon alone settles it, and the origin of its order is
        // not looked up.
        if (!usaDav(Codempresa.trimmed()))
            return true;
        // With DAVs, a coupon consumes the DAV only when its order came from
        // a billed DAV.
        TPedidocDaoImpl pedidos(Conexao);
        for (const auto& [pdv, cupom] : cupons) {
            // The order code of a coupon is four characters of the PDV, from the third on,
            // followed by the coupon number: PDV "000123" and coupon "004567" give "0123004567".
            const QString codigo = pdv.mid(2, 4) + cupom;
            QString empresaImportada, tipoImportado, importado;
            // A coupon whose order is not found, or was imported from nothing, proves nothing
            // about the DAV, so the search goes on with the next one.
            if (!pedidos.RetornaImportadoCupom(Codempresa, codigo, empresaImportada, tipoImportado, importado))
                continue;
            if (importado.trimmed().isEmpty())
                continue;
            // An origin recorded without a branch is taken to be in the branch asked about.
            if (empresaImportada.trimmed().isEmpty())
                empresaImportada = Codempresa;
            if (pedidos.RetornaTipoDav(empresaImportada, tipoImportado, importado).trimmed() == QLatin1String("F"))
                return true;
        }
        return false;
    });
}

bool TVerificaUtilizacaoDoDAV::VerificaDAVImportadoEmNota(TSQLConnection* Conexao, const QString& Codempresa,
                                                          const QString& Codpedido)
{
    return verificarDav(kPrefixoVerificacao, [&] {
        return TPedidocDaoImpl(Conexao).DavImportadoEmNota(Codempresa, Codpedido);
    });
}

bool TVerificaUtilizacaoDoDAV::VerificaDAVImpressoECF(TSQLConnection* Conexao, const QString& Codempresa,
                                                      const QString& Codpedido)
{
    return verificarDav(kPrefixoVerificacao, [&] {
        return TPedidocDaoImpl(Conexao).DavImpressoECF(Codempresa, Codpedido);
    });
}

bool TVerificaUtilizacaoDoDAV::VerificaOrcamentoFaturado(TSQLConnection* Conexao, const QString& Codempresa,
                                                         const QString& Codcliente, bool Verifica,
                                                         const QString& Codpedido)
{
    return verificarDav(kPrefixoImportado, [&] {
        // With a blank customer the check answers false without touching the database, so
        // VerificaDAVImportado then learns nothing from it.
        if (!Verifica || Codempresa.trimmed().isEmpty() || Codcliente.trimmed().isEmpty()
            || Codpedido.trimmed().isEmpty())
            return false;
        return TConsultasDav(Conexao).OrcamentoFaturado(Codempresa, Codpedido, Codcliente);
    });
}

bool TVerificaUtilizacaoDoDAV::VerificaDAVFaturadoEmOutroDAV(TSQLConnection* Conexao, const QString& Codempresa,
                                                             bool Verifica, const QString& Codpedido)
{
    return verificarDav(kPrefixoImportado, [&] {
        if (!Verifica)
            return false;
        return TPedidocDaoImpl(Conexao).DavFaturadoEmOutroDav(Codempresa, Codpedido);
    });
}

// Unlike the consumption checks, this one adds no prefix to failures. With VerificaValidade the
// validity day itself still counts: a DAV valid until 10 March passes on the 10th and fails on the
// 11th.
bool TVerificaUtilizacaoDoDAV::VerificaDAVValido(TSQLConnection* Conexao, const QString& Codempresa,
                                                 bool VerificaValidade, const QString& Codpedido,
                                                 const QString& Tipopedido)
{
    // A database without PEDIDOC.TIPODAV cannot tell a DAV from another order, so no order counts
    // as one there.
    if (Codempresa.trimmed().isEmpty() || Codpedido.trimmed().isEmpty()
        || !TCampoUtil::ExisteCampo(Conexao, QStringLiteral("PEDIDOC"), QStringLiteral("TIPODAV")))
        return false;
    QDateTime validade;
    if (!TPedidocDaoImpl(Conexao).RetornaValidadeDav(Codempresa, Tipopedido, Codpedido, validade))
        return false;
    if (!VerificaValidade)
        return true;
    // A header without a validity date has expired, as a zero date would.
    return validade.isValid() && relogio::hoje() <= validade.date();
}

bool TVerificaUtilizacaoDoDAV::VerificaNotaDeDAV(TSQLConnection* Conexao, const QString& Codempresa,
                                                 const QString& Codpedido)
{
    if (Codempresa.trimmed().isEmpty() || Codpedido.trimmed().isEmpty())
        return false;
    QString empresa, tipo, codigo;
    if (!TPedidocDaoImpl(Conexao).RetornaImportadoNota(Codempresa, Codpedido, empresa, tipo, codigo))
        return false;
    // Validity is left out, so an invoice order whose DAV has expired since still answers true.
    return VerificaDAVValido(Conexao, empresa, false, codigo, tipo);
}

bool TVerificaUtilizacaoDoDAV::PedidoEhDAV(TSQLConnection* Conexao, const QString& CodEmpresa,
                                           const QString& TipoPedido, const QString& CodPedido,
                                           bool VerificaValidade)
{
    // Here the type comes before the code, in VerificaDAVValido after it; both are texts, so the
    // compiler would not notice a mix-up.
    return VerificaDAVValido(Conexao, CodEmpresa, VerificaValidade, CodPedido, TipoPedido);
}

bool TVerificaUtilizacaoDoDAV::PedidoImportadoDeDAV(TSQLConnection* Conexao, const QString& CodEmpresa,
                                                    const QString& CodPedido)
{
    return VerificaNotaDeDAV(Conexao, CodEmpresa, CodPedido);
}

int RetornaQuantidadeCasasDecimais(const QString& Texto)
{
    // Only the last point counts and trailing zeros are kept: "12.50" gives 5 - 2 - 1 = 2, and
    // "12." gives 0. A comma is not a separator here, so "12,5" gives 0.
    const int ponto = Texto.lastIndexOf(QLatin1Char('.'));
    return ponto < 0 ? 0 : int(Texto.size() - ponto - 1);
}
