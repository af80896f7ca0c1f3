/*
 * Builds the bank number of a payment slip by its bank's rule, and warns when the number range of
 * bank 422 nears its end. FCalculaNossoNumero picks the rule, which either pads a running number
 * from proximo(), derives the number from the document code through FMontaNossoNumeroDocumento and
 * FSufixoParcela, or hands the work to PGeraNossoNumero. A running number is used up when it is
 * drawn, so each rule calls proximo() at most once and only on the path that needs it.
 * PVerificaRangeSafra stands apart from this: it looks at the account and its generator and leaves
 * the message to PAvisaFimRangeSafra.
 */
#include "invoicing/issuing/printing/consultas_boletos_fatura.h"
#include "invoicing/issuing/printing/nosso_numero_fatura.h"

#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/funcoes/message_util.h"
#include "core/log/log_arquivo.h"
#include "model/pagamentos/boleto/imprime_boleta.h"
#include "params/financeiro/paramrem.h"
#include "params/parametros_bo.h"
#include "rotinas/financeiro/rotinas_moeda_juros.h"

#include <QRegularExpression>

namespace nossoNumeroDetalhe {

// Z(x, k): left-padded with zeros to k characters, keeping the last k.
QString zeroEsquerda(const QString& Texto, int Tamanho)
{
    // Outer blanks are trimmed first so that they do not take up width: " 12 " to 5 characters
    // gives 00012, and 1234567 gives 34567.
    const QString t = Texto.trimmed();
    return t.size() >= Tamanho ? t.right(Tamanho) : t.rightJustified(Tamanho, QLatin1Char('0'));
}

}  // namespace nossoNumeroDetalhe

using nossoNumeroDetalhe::zeroEsquerda;

TNossoNumeroFatura::TNossoNumeroFatura(TSQLConnection* Conexao, std::function<int()> Proximo)
    : conexao_(Conexao), proximo_(std::move(Proximo))
{
}

int TNossoNumeroFatura::proximo()
{
    // A function given to the constructor takes the place of the default sequence.
    return proximo_ ? proximo_() : FProximoNossoNumero();
}

QString TNossoNumeroFatura::zeros(qint64 Valor, int Tamanho) const
{
    return zeroEsquerda(QString::number(Valor), Tamanho);
}

TNossoNumeroFatura::TNossoNumero TNossoNumeroFatura::FCalculaNossoNumero(const TDadosBoleto& d)
{
    // The rules compare three digits, so "0001" is looked up as "001".
    const QString banco = d.CodBanco.trimmed().right(3);
    TNossoNumero r;
    if (banco == QLatin1String("001")) {
        // The covenant's length sets the format. With covenant 1234567 and running number 42 the
        // result is 1234567 followed by 0000000042, 17 characters; a covenant of up to 6 digits
        // gives 6 + 5 = 11. The numbers made by document aim at the same two lengths.
        if (d.Convenio.trimmed().size() > 6)
            r.NossoNumero = d.PorDocumento
                                ? FMontaNossoNumeroDocumento(2, d.CodDocto, d.Convenio, 17)
                                : FNormalizaTexto(d.Convenio.trimmed() + zeros(proximo(), 10), 17, false,
                                                  QLatin1Char('0'));
        else
            r.NossoNumero = d.PorDocumento ? FMontaNossoNumeroDocumento(1, d.CodDocto, d.Convenio, 11)
                                           : zeroEsquerda(d.Convenio, 6) + zeros(proximo(), 5);
    } else if (banco == QLatin1String("070") || banco == QLatin1String("389") || banco == QLatin1String("399")
               || banco == QLatin1String("004") || banco == QLatin1String("422")) {
        // For these banks the number comes from PGeraNossoNumero and proximo() is not called.
        r.NossoNumero = PGeraNossoNumero(conexao_, d.CodBanco, d.Agencia, d.Conta, QString(), d.Carteira, QString());
    } else if (banco == QLatin1String("748")) {
        // Here the document code goes along as the last argument, which the banks above leave
        // empty.
        r.NossoNumero = PGeraNossoNumero(conexao_, d.CodBanco, d.Agencia, d.Conta, QString(), d.Carteira, d.CodDocto);
    } else if (banco == QLatin1String("104")) {
        // The account's wallet kind runs from 0 to 3 while the switch in the called method runs
        // from 1 to 4, hence the 1 added.
        r.NossoNumero = FRetornaNNComDigInicialCaixaEconomica(d.Modelo, d.TipoCarteira + 1, d.DigitoInicial);
    } else if (banco == QLatin1String("237")) {
        r.NossoNumero = zeros(proximo(), 11);
    } else if (banco == QLatin1String("341") || banco == QLatin1String("021")) {
        r.NossoNumero = zeros(proximo(), 8);
    } else if (banco == QLatin1String("356") || banco == QLatin1String("756")) {
        r.NossoNumero = zeros(proximo(), 7);
    } else if (banco == QLatin1String("033")) {
        r.NossoNumero = zeros(proximo(), d.Modelo == 12 ? 12 : 7);
    } else if (banco == QLatin1String("409")) {
        // The registered wallet takes 10 digits and the other one 14, whichever way the number is
        // made; the prefixes of types 3 and 4 are 5 and 9 wide to leave five places for the
        // document's suffix.
        r.UsoDoBanco = d.CarteiraRegistrada ? QStringLiteral("CVT 5539-5") : QStringLiteral("CVT 7744-5");
        if (d.CarteiraRegistrada)
            r.NossoNumero = d.PorDocumento ? FMontaNossoNumeroDocumento(3, d.CodDocto, QString(), 10)
                                           : zeros(proximo(), 10);
        else
            r.NossoNumero = d.PorDocumento ? FMontaNossoNumeroDocumento(4, d.CodDocto, QString(), 14)
                                           : zeros(proximo(), 14);
    }
    return r;
}

QString TNossoNumeroFatura::FRetornaNNComDigInicialCaixaEconomica(int Modelo, int Tipo, const QString& Digito)
{
    GetLogArquivo()->Debug("TFFatura", QStringLiteral("Entrou FRetornaNNComDigInicialCaixaEconomica"));
    // Only models 2 and 8 look at the wallet kind. Kinds 1, 2 and 4 come to ten characters (10, 1
    // + 9, 2 + 8); kind 3 is as long as Digito plus 8.
    if (Modelo == 2 || Modelo == 8) {
        switch (Tipo) {
        case 1:
            return zeros(proximo(), 10);
        case 2:
            return QStringLiteral("9") + zeros(proximo(), 9);
        case 3:
            return Digito.trimmed() + zeros(proximo(), 8);
        case 4:
            return QStringLiteral("85") + zeros(proximo(), 8);
        // A kind outside 1 to 4 gives an empty number and draws nothing from the sequence.
        default:
            return {};
        }
    }
    return zeros(proximo(), Modelo == 9 ? 18 : 15);
}

QString TNossoNumeroFatura::FSufixoParcela(const QString& CodDocto)
{
    const QString codigo = CodDocto.trimmed();
    QString digitos;
    for (const QChar c : codigo)
        if (c.isDigit())
            digitos += c;
    QString parcela = QStringLiteral("1");
    // With "12345" the digits keep their last four and the instalment is 1, giving 23451; "1234C"
    // gives 12343.
    if (!codigo.isEmpty() && !codigo.back().isDigit()) {
        // The search runs backwards, so the last letter counts even when a sign follows it:
        // "1234B-" is instalment 2. Without a letter from A to Z it stays 1.
        for (int i = codigo.size() - 1; i >= 0; --i) {
            const QChar c = codigo.at(i).toUpper();
            if (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) {
                parcela = QString::number(c.unicode() - u'A' + 1);
                break;
            }
        }
    }
    return zeroEsquerda(digitos, 4) + parcela;
}

QString TNossoNumeroFatura::FMontaNossoNumeroDocumento(int Tipo, const QString& CodDocto, const QString& Convenio,
                                                       int Tamanho)
{
    const QString codigo = CodDocto.trimmed();
    // This comes before the choice of prefix, so a code without digits takes a running number
    // whatever Tipo is.
    if (codigo.isEmpty() || !codigo.contains(QRegularExpression(QStringLiteral("\\d"))))
        return zeros(proximo(), Tamanho);
    QString prefixo;
    switch (Tipo) {
    case 1:
        prefixo = zeroEsquerda(Convenio, 6);
        break;
    case 2:
        prefixo = zeroEsquerda(Convenio, 12);
        break;
    case 3:
        prefixo = zeroEsquerda(QStringLiteral("409"), 5);
        break;
    case 4:
        prefixo = zeroEsquerda(QStringLiteral("409"), 9);
        break;
    default:
        return {};
    }
    // Type 3 with "1234B" gives 00409 followed by 12342, ten characters. Tamanho is not applied
    // here: the length comes from the prefix and the suffix alone.
    return prefixo + FSufixoParcela(codigo);
}

QString TNossoNumeroFatura::FNormalizaTexto(const QString& Texto, int Tamanho, bool AlinharEsquerda,
                                            QChar Preenchimento)
{
    // A fill character that is neither letter nor digit is replaced by a space.
    const QChar preenche = Preenchimento.isLetterOrNumber() ? Preenchimento : QLatin1Char(' ');
    // The two strings are read by the same index, so they must keep equal length and order when a
    // letter is added.
    static const QString comAcento = QStringLiteral("ÀÁÂÄàáâäÈÉÊËèéêëÌÍÎÏìíîïÒÓÔÖòóôöÙÚÛÜùúûüÇçÑñ");
    static const QString semAcento = QStringLiteral("AAAAaaaaEEEEeeeeIIIIiiiiOOOOooooUUUUuuuuCcNn");
    QString limpo;
    // Each character gives exactly one in return, so the text keeps its length until it is cut
    // below.
    for (const QChar c : Texto.trimmed()) {
        const int k = comAcento.indexOf(c);
        if (k >= 0)
            limpo += semAcento.at(k);
        else if (c.unicode() >= 0x20 && c.unicode() < 0x7F && c != QLatin1Char('?'))
            limpo += c;
        else
            limpo += QLatin1Char(' ');
    }
    limpo = limpo.toUpper();
    // The side that is kept follows the alignment: ABCDE cut to 3 gives ABC when aligned left and
    // CDE when aligned right.
    if (AlinharEsquerda)
        return limpo.left(Tamanho).leftJustified(Tamanho, preenche);
    return limpo.right(Tamanho).rightJustified(Tamanho, preenche);
}

QString TNossoNumeroFatura::FConvenioLider(const QString& CodEmpresa, const QString& CodBanco,
                                           const QString& Agencia, const QString& Conta)
{
    const auto contas = TParametrosBO::get()->ListaParamrem(CodEmpresa, CodBanco, Agencia, Conta);
    if (contas.empty() || contas.front()->GetConveniolider().trimmed().isEmpty())
        return {};
    // Eleven digits in all: leader 12 and covenant 3456 give 012 followed by 00003456. Only the
    // first account of the list is used.
    return zeroEsquerda(contas.front()->GetConveniolider(), 3) + zeroEsquerda(contas.front()->GetNoconvenio(), 8);
}

void TNossoNumeroFatura::PVerificaRangeSafra(const QString& CodEmpresa, const QString& Agencia, const QString& Conta)
{
    const auto contas = TParametrosBO::get()->ListaParamrem(CodEmpresa, QStringLiteral("0422"), Agencia, Conta);
    const TParamrem* conta = contas.empty() ? nullptr : contas.front().get();
    // Accounts marked "S" share the generator ending in ZZ; otherwise, or when no account is
    // found, the branch code ends the name.
    const QString sufixo = conta && conta->GetUsacontaunica().trimmed() == QLatin1String("S")
                               ? QStringLiteral("ZZ")
                               : CodEmpresa.trimmed();
    // The generator's name carries the branch code: only a plain code
    // names one.
    static const QRegularExpression codigoFilial(QStringLiteral("^[A-Z0-9]{1,4}$"));
    if (!codigoFilial.match(sufixo).hasMatch())
        return;
    const QString gerador = QStringLiteral("G_NNUMEROSAFRA") + sufixo;
    TConsultasBoletosFatura geradores(conexao_);
    if (!geradores.ExisteGerador(gerador))
        return;
    const qint64 valor = geradores.ValorGerador(gerador);
    // No warning is given for a generator still at zero, for a missing account or for one whose
    // range renews itself.
    if (valor > 0 && conta && conta->GetAtualizarangeautomatico() == 0)
        PAvisaFimRangeSafra(conta->GetRangenossonumero(), valor);
}

void TNossoNumeroFatura::PAvisaFimRangeSafra(const QString& Range, qint64 Valor)
{
    // The end of the range is tested first, so the count in the other message is at least 1. A
    // value of 8998 is silent, 8999 reports 1000 left and 9998 reports 1.
    if (Valor >= 9999)
        TMessageUtil::MostrarAlerta(QStringLiteral("Atenção! Solicite outro range junto ao banco Safra."));
    else if (Valor > 8998)
        TMessageUtil::MostrarAlerta(QStringLiteral("Atenção! Faltam ") + QString::number(9999 - Valor)
                                    + QStringLiteral(" emissões de boleto para o fim do range ") + Range
                                    + QStringLiteral(". Solicite outro range junto ao banco Safra."));
}
