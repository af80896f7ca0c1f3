/*
 * Draws invoice numbers and decides whether a number may be used. A goods number comes from a
 * generator or from the branch's counter, a service number from the branch's own generator, and
 * both leave as zero-padded text. The other checks look the number up among the stored invoices:
 * one asks whether it is taken, the other whether its predecessor exists. The gap check keeps a
 * flag in the object, so after one success it isn't repeated until Limpar is called.
 */
#include "invoicing/several_orders/billing/numeracao_nf_var_ped.h"

#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"
#include "core/instalacao/configuracao_instalacao.h"
#include "core/funcoes/message_util.h"
#include "core/texto/preenchimento.h"
#include "invoicing/several_orders/engine/dialogos_nf_var_ped.h"
#include "model/fiscal/notas/nfsaidc_dao.h"
#include "model/fiscal/notas/numeracao/numeracao_nf_dao.h"
#include "params/faturamento/paranfe.h"
#include "params/parametros_bo.h"
#include "params/vendas/paratlm.h"
#include "refdata/filiais/filiais.h"
#include "refdata/filiais/filiais_dao.h"
#include "rotinas/diarios/rotinas_diarios.h"

#include <QRegularExpression>

namespace nfvarped_numeracao {

// Pads with zeros, so 123 becomes "00000123". The gap check relies on the same form to find the
// previous number.
QString oitoDigitos(qint64 Numero)
{
    return FStrZero(QString::number(Numero), 8);
}

}  // namespace nfvarped_numeracao

using namespace nfvarped_numeracao;

// Only a reference is kept, so the dialogs must outlive this object.
TNumeracaoNfVarPed::TNumeracaoNfVarPed(IDialogosNfVarPed& Dialogos) : dialogos_(Dialogos) {}

QString TNumeracaoNfVarPed::FProximoNumNF(TSQLConnection* Conexao, const QString& CodEmpresa)
{
    try {
        const auto paratlm = TParametrosBO::getInstancia(Conexao)->RetornaParatlm();
        // Without sales parameters, or with any value but "S", the branch's counter is used.
        if (paratlm && paratlm->GetUsargeneratornumnf() == QLatin1String("S"))
            return oitoDigitos(TNumernfDao(Conexao).ProximoGeradorNumNF());
        // Moving the counter locks the branch's row until the run ends, so
        // a second station waits for its number instead of repeating it.
        const QVariant numero = TNumernfDao(Conexao).AvancaNumNF(CodEmpresa);
        // Thrown inside the try on purpose: the catch below puts the general message in front of
        // this cause.
        if (numero.isNull())
            throw Exception(QStringLiteral("Não achou o registro em NumerNf para esta empresa."));
        return oitoDigitos(numero.toLongLong());
    } catch (const std::exception& e) {
        throw Exception(QStringLiteral("Ocorreu um erro ao gerar o número da NF:\r") + MensagemDe(e));
    }
}

QString TNumeracaoNfVarPed::FProximoNumNFServico(TSQLConnection* Conexao, const QString& CodEmpresa)
{
    try {
        // The branch code becomes part of a generator's name: only the
        // codes a branch can have are let into the statement.
        static const QRegularExpression codigo(QStringLiteral("^[0-9A-Z]{2}$"));
        // "01" passes; "1" and "a1" are refused before any statement is built.
        if (!codigo.match(CodEmpresa).hasMatch())
            throw Exception(QStringLiteral("Código de filial inválido: ") + CodEmpresa);
        return oitoDigitos(TNumernfDao(Conexao).ProximoNumeroNFSe(CodEmpresa));
    } catch (const std::exception& e) {
        throw Exception(QStringLiteral("Ocorreu um erro ao gerar o número da NF:\r") + MensagemDe(e));
    }
}

bool TNumeracaoNfVarPed::FMontaSqlNfSaidC(TSQLConnection* Conexao, const QString& CodEmpresa, const QString& NumNf,
                                          const QString& Serie)
{
    // Only the branch is padded ("1" becomes "01"); number and series must arrive in their stored
    // form.
    return TNfsaidcDao(Conexao).ExisteNota(FStrZero(CodEmpresa, 2), Serie, NumNf);
}

bool TNumeracaoNfVarPed::FVerificaSaltoNumeracao(TSQLConnection* Conexao, const QString& CodEmpresa,
                                                 const QString& NumNf, const QString& Serie,
                                                 const QString& CodCliente, bool UsaNFSe, bool SomenteServicos)
{
    TParametrosBO* parametros = TParametrosBO::getInstancia(Conexao);
    // Both conditions are needed: the installation's switch and environment "2" for this branch.
    // The flag isn't set on this exit.
    if (instalacao::IgnoraSaltoEmHomologacao()) {
        const auto paranfe = parametros->RetornaParanfe(CodEmpresa);
        if (paranfe && paranfe->GetTipoambiente() == QLatin1String("2"))
            return false;
    }
    if (UsaNFSe) {
        const QString serieServico = TFiliaisDao(Conexao).RetornaSerieServico(CodEmpresa);
        // A branch with no service series gets no exemption. The given series is trimmed, the
        // registered one is compared as it comes.
        if (!serieServico.isEmpty() && serieServico == Serie.trimmed())
            return false;
    }
    if (saltoVerificado_ || NumNf.trimmed().isEmpty() || SomenteServicos)
        return false;
    const qint64 numero = NumNf.trimmed().toLongLong();
    if (numero == 1)
        return false;
    // For "00000124" this counts "00000123" in the same branch and series.
    const int anteriores = TNfsaidcDao(Conexao).ContaNotas(CodEmpresa, oitoDigitos(numero - 1), Serie);
    if (anteriores > 0) {
        saltoVerificado_ = true;
        return false;
    }
    TMessageUtil::MostrarAlerta(QStringLiteral("Houve salto na numeração da nota fiscal.\rInforme a senha de gerente."));
    // A refusal leaves the flag unset, so the next attempt asks again.
    if (!dialogos_.FLiberaParametro(QStringLiteral("FNfVarPed")))
        return true;
    TSQLQuery log(Conexao);
    PGravaMovLogDbx(QStringLiteral("NFSaidC"), CodEmpresa + QStringLiteral("51") + NumNf + CodCliente,
                    QStringLiteral("I"), log, QStringLiteral("Salto na numeração da nota fiscal"));
    // A released gap counts as passed, sparing the operator the question on later invoices of the
    // selection.
    saltoVerificado_ = true;
    return false;
}
