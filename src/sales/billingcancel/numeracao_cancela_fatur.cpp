/*
 * Handles an invoice number once its invoice is cancelled: it either gives the number back to the
 * counter of its series or records it as a voided range. Both paths work on the connection of the
 * shared context and keep no state between calls, so neither depends on the other having run. The
 * voiding path takes the series and the receipt date out of the answer XML through the small tag
 * reader at the end.
 */
#include "sales/billingcancel/numeracao_cancela_fatur.h"

#include "sales/billingcancel/consultas_cancelamento_passos.h"
#include "sales/billingcancel/contexto_cancela_fatur.h"
#include "core/datas/datas.h"
#include "core/db/erro_banco.h"
#include "core/db/sql_connection.h"
#include "core/funcoes/excecao.h"
#include "model/fiscal/notas/numeracao/numeracao_nf_dao.h"
#include "nfe/exchange/inutilizacaonfe_dao.h"
#include "nfe/generator/gerar_xml_nfe.h"

TNumeracaoCancelaFatur::TNumeracaoCancelaFatur(TContextoCancelaFatur& Contexto) : c_(Contexto) {}

TNumeracaoCancelaFatur::~TNumeracaoCancelaFatur() = default;

void TNumeracaoCancelaFatur::PDevolveNumeroNF(const QString& CodEmpresa, const QString& TipoPedido,
                                              const QString& CodPedido, const QString& NumNF, const QString& Serie)
{
    try {
        TConsultasCancelamentoPassos consultas(c_.Conexao);
        std::optional<std::pair<QString, QString>> nota;
        // The invoice key wins over the order key, and each counts only when both of its parts are
        // filled. With neither complete there is nothing to look up.
        if (!NumNF.trimmed().isEmpty() && !Serie.trimmed().isEmpty())
            nota = consultas.NumeroESerieDaNota(CodEmpresa, NumNF, Serie);
        else if (!CodPedido.trimmed().isEmpty() && !TipoPedido.trimmed().isEmpty())
            nota = consultas.NumeroESerieDoPedido(CodEmpresa, CodPedido, TipoPedido);
        else
            return;
        // When the lookup finds no row, the caller's own number and series serve. After a lookup
        // by order at least one of them is blank, so that case ends in one of the two returns
        // below.
        const QString serie = nota ? nota->second : Serie;
        if (serie.trimmed().isEmpty())
            return;
        // The counter goes back only while it still stands at this
        // invoice's number: once a later number was issued, lowering it
        // would hand out a number already used.
        bool numerico = false;
        // The counter is an integer: "000123" gives 123, while "12A" or a blank fails the
        // conversion and leaves the counter untouched.
        const int numero = (nota ? nota->first : NumNF).trimmed().toInt(&numerico);
        if (!numerico)
            return;
        TNumeracaoserienfeDao(c_.Conexao).DevolveNumero(CodEmpresa, serie, numero);
    } catch (const std::exception& e) {
        throw Exception(QStringLiteral("Ocorreu um erro ao retornoar o número da NF:\r") + MensagemDe(e));
    }
}

void TNumeracaoCancelaFatur::PGravaInutilizacao(const QString& XmlEnvio, const QString& XmlRetorno,
                                                const QString& Status, const QString& NumNF, const QString& Serie,
                                                const QString& CodEmpresa, const QString& Justificativa)
{
    Q_UNUSED(Serie);  // the series recorded is the answer's
    TInutilizacaonfeDAO inutilizacoes(c_.Conexao);
    TInutilizacaonfe registro;
    try {
        registro.IdInutilizacaonfe = inutilizacoes.ProximoId();
    } catch (const db::EDatabaseError& e) {
        throw Exception(QStringLiteral("Erro ao obter proximo sequencial. Motivo: ") + MensagemDe(e));
    }
    bool numerico = false;
    const int numero = NumNF.trimmed().toInt(&numerico);
    // One number is voided at a time, so both ends of the range are equal: 57 is recorded as 57 to
    // 57. A number that is not numeric becomes 0.
    registro.LimiteInicial = numerico ? numero : 0;
    registro.LimiteFinal = registro.LimiteInicial;
    registro.XmlEnvio = XmlEnvio;
    registro.XmlRetorno = XmlRetorno;
    registro.Status = Status;
    registro.Motivo = Justificativa;
    registro.Serie = FValorEntreTags(QStringLiteral("<serie>"), QStringLiteral("</serie>"), XmlRetorno);
    const QString recebimento =
        FValorEntreTags(QStringLiteral("<dhRecbto>"), QStringLiteral("</dhRecbto>"), XmlRetorno);
    // An answer without a receipt time gets the zero date, so the converter is not handed an empty
    // string.
    registro.Data = recebimento.isEmpty() ? datas::dataZero().date()
                                          : TClassGerarXmlNfe::FConverteDataHoraSefaz(recebimento).date();
    registro.CodEmpresa = CodEmpresa;
    if (!inutilizacoes.ExisteFaixa(registro.LimiteInicial, registro.LimiteFinal))
        inutilizacoes.Inserir(registro);
}

// Returns the text between the first opening and the first closing tag: in "<serie>1</serie>" the
// value starts at 0 + 7 and ends at 8, giving "1". A missing tag, or a closing one that comes too
// early, gives an empty string.
QString TNumeracaoCancelaFatur::FValorEntreTags(const QString& Inicio, const QString& Fim, const QString& Texto)
{
    const int inicio = Texto.indexOf(Inicio);
    const int fim = Texto.indexOf(Fim);
    if (inicio < 0 || fim < 0)
        return {};
    const int de = inicio + Inicio.size();
    return fim > de ? Texto.mid(de, fim - de) : QString();
}
