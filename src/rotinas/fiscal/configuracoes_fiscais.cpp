/*
 * Turns parameter rows, operation types and certificate rows into ready answers for the caller.
 * Where a parameter row is read here, a missing row means "no" and not an error. The SQL sits in
 * TConsultasFiscais and consultasTributarias, so what is decided here is the fallback and the
 * mapping of values. Nothing is remembered between calls except the export kind, which
 * TCacheExecucao holds per connection and operation code.
 */
#include "rotinas/fiscal/configuracoes_fiscais.h"

#include "core/db/cache_execucao.h"
#include "core/db/field.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/db/texto_sql.h"
#include "core/esquema/sondas_fiscais.h"
#include "core/funcoes/funcoes.h"
#include "core/sessao/sessao_atual.h"
#include "params/faturamento/cdoperc.h"
#include "params/faturamento/paranf.h"
#include "params/faturamento/paranfce.h"
#include "params/faturamento/paranfse.h"
#include "params/parametros_bo.h"
#include "rotinas/fiscal/consultas_fiscais.h"
#include "rotinas/fiscal/consultas_tributarias.h"
#include "rotinas/fiscal/funcoes_nfe.h"

#include <QStringList>

namespace configuracoesFiscais {

namespace {

std::unique_ptr<TCdoperc> operacao(TSQLConnection* Conexao, const QString& CodOper)
{
    return TCdopercDaoImpl(Conexao).BuscaPorCodigo(CodOper);
}

// Accepts null, so a missing operation type and a text that is no number both give 0, meaning no
// export kind; " 2 " gives 2.
int tipoExportacao(const TCdoperc* Operacao)
{
    return Operacao ? Operacao->GetOperacaoexportacao().trimmed().toInt() : 0;
}

}  // namespace

bool FUtilizaNFe(TSQLConnection* Conexao)
{
    return TFuncoesNFe::UtilizaNFe(Conexao);
}

bool FUtilizaNFCe(TSQLConnection* Conexao)
{
    const auto parametros = TParametrosBO::NovaInstancia(Conexao);
    // The column is checked before the row is fetched, so a database without it answers "no"
    // without a read by branch.
    if (!parametros->ParanfceTemColuna(QStringLiteral("CODEMPRESA")))
        return false;
    const auto paranfce = parametros->BuscaParanfce(sessaoAtual::codigoFilial());
    return paranfce && !paranfce->GetTipoambiente().isEmpty();
}

bool FUtilizaSAT(TSQLConnection* Conexao)
{
    return TParametrosBO::NovaInstancia(Conexao)->ParasatPresente();
}

bool FUtilizaNFSe(TSQLConnection* Conexao)
{
    return TFuncoesNFe::UtilizaNFSe(Conexao);
}

bool FUtilizaREDF(TSQLConnection* Conexao)
{
    const auto parametros = TParametrosBO::NovaInstancia(Conexao);
    if (!parametros->ParanfTemColuna(QStringLiteral("UTILIZAREDF")))
        return false;
    const auto paranf = parametros->BuscaParanf();
    QString estado;
    // The state comes back empty when the branch has no row, and the comparison with "SP" then
    // fails. It is trimmed first, so padding around the column's value does not matter.
    consultasTributarias::PRetornaEstadoFilial(Conexao, sessaoAtual::codigoFilial(), estado);
    return paranf && paranf->GetUtilizaredf() == QLatin1String("S") && estado.trimmed() == QLatin1String("SP");
}

bool FUtilizaIntegracaoG2KA(TSQLConnection* Conexao)
{
    const auto paranfse = TParametrosBO::NovaInstancia(Conexao)->BuscaParanfse();
    if (!paranfse)
        return false;
    const QString ambiente = paranfse->GetTipoambiente();
    // The empty text needs its own test: contains() finds an empty string in any string, so an
    // unset environment would otherwise pass as one of the two.
    if (ambiente.isEmpty() || !QStringLiteral("1,2").contains(ambiente))
        return false;
    return paranfse->GetIntegg2ka() == QLatin1String("S") && paranfse->GetUtilizaofflineg2ka() == QLatin1String("S");
}

bool FPermiteDataReceberRetroativa(TSQLConnection* Conexao)
{
    const auto paranf = TParametrosBO::NovaInstancia(Conexao)->BuscaParanf();
    return paranf && paranf->GetPermitedatareceberretroativa() == QLatin1String("S");
}

int FOperacaoExportacao(TSQLConnection* Conexao, const QString& CodOper)
{
    // The operation does not change under a run: its checks ask once.
    return *TCacheExecucao::Obter<int>(
        QStringLiteral("OperacaoExportacao|%1|%2").arg(reinterpret_cast<quintptr>(Conexao)).arg(CodOper),
        [&] { return std::make_shared<const int>(TCdopercDaoImpl(Conexao).RetornaOperacaoExportacao(CodOper).toInt()); });
}

double FAliqIcmsEstado(const QString& Estado, TSQLConnection* Conexao)
{
    // A state without a row already arrives as 0, so one test covers both cases: 12 stays 12,
    // while 0 becomes 18.
    const double aliquota = TConsultasFiscais::AliquotaIcmsEstado(Conexao, Estado);
    return aliquota != 0 ? aliquota : 18;
}

bool FEhOperacaoExportacao(TSQLConnection* Conexao, const QString& CodOper)
{
    // Reads the whole record because the kind "A" is needed as well as the export kind; the value
    // cached by FOperacaoExportacao is not used here.
    const auto op = operacao(Conexao, CodOper);
    return op && op->GetTpoperacao() == QLatin1String("A") && tipoExportacao(op.get()) > 0;
}

void PRetornaTextoCertificado(TCustomConnection* Conexao, const QString& CodEmpresa, QString& Texto)
{
    if (!sondasFiscais::FExisteTabela(Conexao, QStringLiteral("NFECERT")))
        return;
    bool achou = false;
    try {
        // This machine's own certificate first; a failure here only means
        // the branch's first certificate is used.
        achou = TConsultasFiscais::TextoCertificadoMaquina(Conexao, CodEmpresa, TFuncoes::RetornarSerialHD(), Texto);
    } catch (const std::exception&) {
    }
    // A row found for this machine ends the search even when its text is empty. Otherwise the
    // branch query overwrites Texto, with an empty text when it has no row either.
    if (achou)
        return;
    Texto = TConsultasFiscais::TextoCertificadoFilial(Conexao, CodEmpresa);
}

void PRetornaUFContingenciaSVC(const QString& CodEmpresa, TCustomConnection* Conexao, QString& UF)
{
    UF.clear();
    QString estado;
    if (!TConsultasFiscais::EstadoFilial(Conexao, CodEmpresa, estado))
        return;
    // An empty state must stop here, because contains() would find it in the first list and give
    // "VA".
    if (estado.isEmpty())
        return;
    if (QStringLiteral("AC|AL|AP|DF|ES|MG|PB|RJ|RN|RO|RR|RS|SC|SE|SP|TO").contains(estado))
        UF = QStringLiteral("VA");
    else if (QStringLiteral("AM|BA|CE|GO|MA|MS|MT|PA|PE|PI|PR").contains(estado))
        UF = QStringLiteral("VR");
}

}  // namespace configuracoesFiscais
