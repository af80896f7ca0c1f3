// The checks of the entry form's side dialogs: observation lines, the rural
// producer's note and the city of a service.
#include "invoicing/entrydialogs/invoicedata/dialogos_laterais_bo.h"
#include "support/banco_teste.h"

#include <gtest/gtest.h>

namespace teste_invoicing_entrydialogs_invoicedata_dialogos_laterais_bo_test {

using namespace Qt::Literals::StringLiterals;

namespace {

// The dialog edits one text while the record holds three lines, so both directions are tried: a
// fourth line is cut off, and an empty middle line is skipped without leaving a blank line.
TEST(DialogosLaterais, LinhasDaObservacao)
{
    EXPECT_EQ(dialogosLaterais::TresLinhas(u"a\nb\nc\nd"_s), u"a\nb\nc"_s);
    EXPECT_EQ(dialogosLaterais::TextoDasLinhas(u"a"_s, {}, u"c"_s), u"a\nc"_s);

    QString l1 = u"um"_s, l2 = u"dois"_s, l3 = u"tres"_s;
    // An empty text returns false and leaves the three lines as they were.
    EXPECT_FALSE(dialogosLaterais::GravaLinhas({}, l1, l2, l3));
    EXPECT_EQ(QStringList({l1, l2, l3}), QStringList({u"um"_s, u"dois"_s, u"tres"_s}));
    // A text of one line replaces all three, so the old second and third lines must end up empty
    // instead of staying behind the new first one.
    EXPECT_TRUE(dialogosLaterais::GravaLinhas(u"novo"_s, l1, l2, l3));
    EXPECT_EQ(QStringList({l1, l2, l3}), QStringList({u"novo"_s, QString(), QString()}));
}

// These checks rewrite the text they receive as well as judging it, so each case compares both the
// refusal, empty when accepted, and the text left behind.
TEST(DialogosLaterais, NotaDoProdutor)
{
    struct Caso {
        QString entrada, esperado, recusa;
    };
    const QString numeroVazio = u"Número não pode ficar em branco."_s;
    // Leading zeros are dropped, 000123 becoming 123, but a lone 0 is kept as a valid number;
    // blanks are reduced to an empty text and refused.
    for (const Caso& c : QList<Caso>{{u"000123"_s, u"123"_s, {}}, {u"0"_s, u"0"_s, {}}, {u"  "_s, {}, numeroVazio}}) {
        QString n = c.entrada;
        EXPECT_EQ(dialogosLaterais::ValidaNumero(n), c.recusa) << c.entrada.toStdString();
        EXPECT_EQ(n, c.esperado);
    }
    const QString serieVazia =
        u"Série não pode ficar em branco. Caso não possua número de série, informe o número zero."_s;
    // The series follows the same rule: 00 becomes 0 and 010 becomes 10, so zeros after the first
    // other digit stay.
    for (const Caso& c : QList<Caso>{{u"00"_s, u"0"_s, {}}, {u"010"_s, u"10"_s, {}}, {{}, {}, serieVazia}}) {
        QString s = c.entrada;
        EXPECT_EQ(dialogosLaterais::ValidaSerie(s), c.recusa) << c.entrada.toStdString();
        EXPECT_EQ(s, c.esperado);
    }

    struct CasoModelo {
        // The field estados lists the states, separated by commas, in which the model is
        // restricted to 04 or 01.
        QString modelo, estado, estados, esperado, recusa;
    };
    const QString diferente = u"Modelo não pode ser diferente dos modelos 04 ou 01."_s;
    // Models are padded to two digits, 4 becoming 04. Model 55 is refused in PR because PR is in
    // the list, and accepted in SP, which is not; an empty list restricts no state. A refused 55
    // stays in the field, while a blank one becomes empty.
    const QList<CasoModelo> modelos = {
        {u"4"_s, u"PR"_s, u"PR"_s, u"04"_s, {}},
        {u"1"_s, u"PR"_s, u"SC,PR"_s, u"01"_s, {}},
        {u"55"_s, u"PR"_s, u"SC,PR"_s, u"55"_s, diferente},
        {u"55"_s, u"SP"_s, u"SC,PR"_s, u"55"_s, {}},
        {u"55"_s, u"SP"_s, {}, u"55"_s, {}},
        {u" "_s, u"PR"_s, u"PR"_s, {}, u"Modelo não pode ficar em branco."_s},
    };
    for (const CasoModelo& c : modelos) {
        // Works on a copy because the check changes its argument.
        QString m = c.modelo;
        EXPECT_EQ(dialogosLaterais::ValidaModeloNF(m, c.estado, c.estados), c.recusa)
            << c.modelo.toStdString() << c.estado.toStdString();
        EXPECT_EQ(m, c.esperado);
    }

    const QDate movimento(2026, 12, 20);
    QString recusa;
    // The day has a single digit. The text is replaced by the movement date and the check returns
    // false without a message, so a caller cannot take an empty refusal as acceptance.
    QString texto = u"5/12/2026"_s;
    EXPECT_FALSE(dialogosLaterais::VerificaDataEmissao(texto, movimento, recusa));
    EXPECT_EQ(texto, u"20/12/2026"_s);
    EXPECT_TRUE(recusa.isEmpty());
    // One day after the movement date is refused with the message; the same day, tried below, is
    // accepted.
    texto = u"21/12/2026"_s;
    EXPECT_FALSE(dialogosLaterais::VerificaDataEmissao(texto, movimento, recusa));
    EXPECT_EQ(recusa,
              u"A data de emissão da nota do produtor deve ser menor ou "
              u"igual a data de emissão da nota de "
              u"entrada."_s);
    texto = u"20/12/2026"_s;
    EXPECT_TRUE(dialogosLaterais::VerificaDataEmissao(texto, movimento, recusa));
}

// A fixture of its own for the checks that read the database; the tests above run without a
// connection.
class DialogosLateraisBanco : public TesteComConexao {};

TEST_F(DialogosLateraisBanco, CidadeDoServico)
{
    // SP and RJ are registered and MG is left out, which is what makes MG an unknown state below.
    banco.executar(u"INSERT INTO ESTADOS (ESTADO, ALIQICM) VALUES ('SP', 18)"_s);
    banco.executar(u"INSERT INTO ESTADOS (ESTADO, ALIQICM) VALUES ('RJ', 20)"_s);
    // The two cities differ in the municipality code: 00012 has one, and 00013 is inserted without
    // it to reach the refusal about NFS-e.
    banco.executar(
        u"INSERT INTO CIDADES (CODCIDADE, CIDADE, ESTADO, CODMUNICIPIO) "
        u"VALUES ('00012', 'CAMPINAS', 'SP', '3509502')"_s);
    banco.executar(u"INSERT INTO CIDADES (CODCIDADE, CIDADE, ESTADO) VALUES ('00013', 'SEM IBGE', 'SP')"_s);

    EXPECT_EQ(dialogosLaterais::ValidaEstado(cn.get(), u" "_s), u"O estado não pode ficar em branco."_s);
    EXPECT_EQ(dialogosLaterais::ValidaEstado(cn.get(), u"MG"_s), u"Este estado não foi cadastrado."_s);
    EXPECT_EQ(dialogosLaterais::ValidaEstado(cn.get(), u"RJ"_s), QString());

    struct Caso {
        QString codigo, estado, recusa, nome;
    };
    // Codes are typed without their zeros, 12 finding city 00012. RJ is a registered state, so the
    // refusal in that case is about the city belonging to SP and not about the state.
    const QList<Caso> casos = {
        {u"12"_s, u"SP"_s, {}, u"CAMPINAS"_s},
        {u"12"_s, u"RJ"_s, u"Esta cidade não está cadastrado para o estado informado."_s, {}},
        {u"99"_s, u"SP"_s, u"Esta cidade não foi cadastrado."_s, {}},
        {u"13"_s,
         u"SP"_s,
         u"Esta cidade não possui código de município informado.\rPara emissão "
         u"de NFS-e, o código de município é "
         u"obrigatório."_s,
         {}},
        {u""_s, u"SP"_s, u"A cidade não pode ficar em branco."_s, {}},
    };
    for (const Caso& c : casos) {
        QString codigo = c.codigo, nome;
        EXPECT_EQ(dialogosLaterais::ValidaCidade(cn.get(), codigo, c.estado, nome), c.recusa)
            << c.codigo.toStdString() << c.estado.toStdString();
        // The name starts empty and must be filled for the accepted city alone; after a refusal it
        // is still empty.
        EXPECT_EQ(nome, c.nome);
    }
}

}  // namespace

}  // namespace teste_invoicing_entrydialogs_invoicedata_dialogos_laterais_bo_test
