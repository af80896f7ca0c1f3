/*
 * Normalises and checks what is typed in the side dialogs, through free functions that share no
 * state. Values taken by reference are rewritten in place, often before the check that may refuse
 * them, so a caller can get back a changed value along with a refusal. EstadosModeloProdutorRural
 * supplies the list ValidaModeloNF expects. ValidaCidade only compares the city's state with the
 * one given, so the state itself needs ValidaEstado.
 */
#include "invoicing/entrydialogs/invoicedata/dialogos_laterais_bo.h"

#include "core/db/sql_connection.h"
#include "core/instalacao/configuracao_instalacao.h"
#include "platform/ini_file.h"
#include "refdata/localidades/cidades.h"
#include "refdata/localidades/cidades_dao.h"
#include "refdata/localidades/estados.h"
#include "refdata/localidades/estados_dao.h"

#include <QStringList>

using namespace Qt::Literals::StringLiterals;

namespace dialogosLaterais {

namespace laterais_detalhe {

QStringList linhasDe(const QString& Texto)
{
    QString t = Texto;
    // The pairs must go first: replacing lone "\r" first would turn each "\r\n" into two breaks
    // and add an empty line.
    t.replace(u"\r\n"_s, u"\n"_s).replace(u'\r', u'\n');
    return t.split(u'\n');
}

QString semZerosAEsquerda(const QString& Texto)
{
    qsizetype i = 0;
    // Stops before the last character, so "0012" gives "12" and "000" gives "0". An empty text
    // skips the loop and stays empty.
    while (i < Texto.size() - 1 && Texto.at(i) == u'0')
        ++i;
    return Texto.mid(i);
}

}  // namespace laterais_detalhe

QString TresLinhas(const QString& Memo)
{
    const QStringList linhas = laterais_detalhe::linhasDe(Memo);
    return linhas.mid(0, 3).join(u'\n');
}

QString TextoDasLinhas(const QString& Linha1, const QString& Linha2, const QString& Linha3)
{
    QStringList linhas;
    // Skipping empty lines closes gaps: "A", "" and "C" give "A\nC", and GravaLinhas would then
    // store "C" as the second line.
    for (const QString& l : {Linha1, Linha2, Linha3})
        if (!l.isEmpty())
            linhas << l;
    return linhas.join(u'\n');
}

bool GravaLinhas(const QString& Memo, QString& Linha1, QString& Linha2, QString& Linha3)
{
    if (Memo.isEmpty())
        return false;
    const QStringList linhas = laterais_detalhe::linhasDe(Memo);
    // value() answers an empty string past the end, so a short memo needs no size test. A memo of
    // just a line break is not empty and clears all three lines.
    Linha1 = linhas.value(0);
    Linha2 = linhas.value(1);
    Linha3 = linhas.value(2);
    return true;
}

bool VerificaDataEmissao(QString& Texto, const QDate& Movimento, QString& Recusa)
{
    Recusa.clear();
    const QDate data = QDate::fromString(Texto.trimmed(), u"dd/MM/yyyy"_s);
    if (!data.isValid()) {
        Texto = Movimento.toString(u"dd/MM/yyyy"_s);
        return false;
    }
    Texto = data.toString(u"dd/MM/yyyy"_s);
    // A date equal to Movimento passes. A later one stays in Texto, reformatted, unlike a text
    // that is no date.
    if (data > Movimento) {
        Recusa =
            u"A data de emissão da nota do produtor deve ser menor ou igual a "
            u"data de emissão da nota de "
            u"entrada."_s;
        return false;
    }
    return true;
}

QString EstadosModeloProdutorRural()
{
    return TIniFile(instalacao::arquivo()).ReadString(u"Instalacao"_s, u"UF_CONTRANFPRODRURALMOD4"_s).trimmed();
}

QString ValidaModeloNF(QString& Modelo, const QString& Estado, const QString& EstadosModelo)
{
    Modelo = Modelo.trimmed();
    if (Modelo.isEmpty())
        return u"Modelo não pode ficar em branco."_s;
    // "4" becomes "04"; a longer text is not cut, so "004" stays as it is and fails in a state
    // under the rule.
    Modelo = Modelo.rightJustified(2, u'0');
    const QString uf = Estado.trimmed().toUpper();
    bool regra = false;
    // Splitting an empty list still yields one empty entry, which a blank state would match
    // without the test on uf.
    for (const QString& e : EstadosModelo.split(u','))
        regra = regra || (!uf.isEmpty() && e.trimmed().toUpper() == uf);
    if (regra && Modelo != u"01"_s && Modelo != u"04"_s)
        return u"Modelo não pode ser diferente dos modelos 04 ou 01."_s;
    return {};
}

QString ValidaNumero(QString& Numero)
{
    Numero = Numero.trimmed();
    if (Numero.isEmpty())
        return u"Número não pode ficar em branco."_s;
    Numero = laterais_detalhe::semZerosAEsquerda(Numero);
    return {};
}

QString ValidaSerie(QString& Serie)
{
    Serie = Serie.trimmed();
    if (Serie.isEmpty())
        return u"Série não pode ficar em branco. Caso não possua número de série, informe o número zero."_s;
    // The zero that stands for no series survives, since the helper keeps the last character.
    Serie = laterais_detalhe::semZerosAEsquerda(Serie);
    return {};
}

QString ValidaEstado(TSQLConnection* Conexao, const QString& Estado)
{
    if (Estado.trimmed().isEmpty())
        return u"O estado não pode ficar em branco."_s;
    if (!TEstadosDao(Conexao).Busca(Estado.trimmed().toUpper()))
        return u"Este estado não foi cadastrado."_s;
    return {};
}

QString ValidaCidade(TSQLConnection* Conexao, QString& CodCidade, const QString& Estado, QString& Nome)
{
    // Cleared first, so a refusal never leaves the previous city's name showing.
    Nome.clear();
    CodCidade = CodCidade.trimmed();
    if (CodCidade.isEmpty())
        return u"A cidade não pode ficar em branco."_s;
    // "123" is looked up as "00123", and the padded code stays in CodCidade even when refused.
    CodCidade = CodCidade.rightJustified(5, u'0');
    const auto cidade = TCidadesDao(Conexao).Busca(CodCidade);
    if (!cidade)
        return u"Esta cidade não foi cadastrado."_s;
    if (cidade->GetEstado().trimmed().toUpper() != Estado.trimmed().toUpper())
        return u"Esta cidade não está cadastrado para o estado informado."_s;
    if (cidade->GetCodmunicipio().trimmed().isEmpty())
        return u"Esta cidade não possui código de município informado.\rPara "
               u"emissão de NFS-e, o código de "
               u"município é obrigatório."_s;
    Nome = cidade->GetCidade();
    return {};
}

}  // namespace dialogosLaterais
