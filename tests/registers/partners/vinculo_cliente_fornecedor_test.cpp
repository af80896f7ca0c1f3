// The supplier's link with the customer of the same company, on a real
// database: the reads by CNPJ/CPF, the link noted by the customer-code check
// and written only by the save, inside its transaction, on both sides.
#include "core/db/sql_connection.h"
#include "core/db/sql_direto.h"
#include "core/funcoes/excecao.h"
#include "registers/partners/estado_cad_forne.h"
#include "registers/partners/vinculo_cliente_fornecedor.h"
#include "support/banco_teste.h"
#include "visao_campos_fornecedor_falsa.h"

#include <gtest/gtest.h>

#include <optional>

namespace teste_registers_partners_vinculo_cliente_fornecedor_test {

using namespace Qt::Literals::StringLiterals;

namespace {

// Seeds three suppliers and two customers that cover the link states. Supplier 000003 names
// customer 00000010, but that customer names no supplier; 000007 and 00000020 name each other;
// 000005 is free. Tests act through vinculo on the fixture's connection and check both tables
// through separate ones.
class VinculoClienteFornecedor : public TesteComConexao {
protected:
    void SetUp() override
    {
        TesteComConexao::SetUp();
        cliente("00000010", "12345678000195", "");
        cliente("00000020", "98765432000110", "000007");
        fornecedor("000003", "00000010");
        fornecedor("000005", "");
        fornecedor("000007", "00000020");
        // Built here and not as a plain member because cn is ready only after the base SetUp; the
        // optional leaves it empty until then.
        vinculo.emplace(visao, estado, cn.get());
    }
    void cliente(const char* Codigo, const char* CgcCpf, const char* CodFornec)
    {
        // The code fills %1 twice, so customer 00000010 is named "CLIENTE 00000010". An empty
        // CodFornec is stored as an empty string, not as NULL.
        banco.executar(u"INSERT INTO CLIENTE (CODCLIENTE, NOME, CGCCPF, CODFORNEC) VALUES ('%1', 'CLIENTE %1', '%2', "
                       u"'%3')"_s.arg(QLatin1String(Codigo), QLatin1String(CgcCpf), QLatin1String(CodFornec)));
    }
    void fornecedor(const char* Codigo, const char* CodCliente)
    {
        banco.executar(u"INSERT INTO FORNECE (CODFORNEC, NOME, CODCLIENTE) VALUES ('%1', 'FORNECEDOR %1', '%2')"_s.arg(
            QLatin1String(Codigo), QLatin1String(CodCliente)));
    }
    // Reads through a new connection, so a change still open in cn's transaction does not count as
    // written. Trimming lets a blank or padded column compare equal to QString().
    QString clienteDo(const char* CodFornec)
    {
        return db::PrimeiroValor(banco.novaConexao().get(),
                                 u"SELECT CODCLIENTE FROM FORNECE WHERE CODFORNEC = :C"_s,
                                 {{u"C"_s, QLatin1String(CodFornec)}})
            .toString()
            .trimmed();
    }
    QString fornecedorDo(const char* CodCliente)
    {
        return db::PrimeiroValor(banco.novaConexao().get(),
                                 u"SELECT CODFORNEC FROM CLIENTE WHERE CODCLIENTE = :C"_s,
                                 {{u"C"_s, QLatin1String(CodCliente)}})
            .toString()
            .trimmed();
    }
    // The customer typed on supplier 000005 and its check passed.
    void clienteDigitado()
    {
        // Both codes must be on the screen before the check runs, since it takes no arguments and
        // works from the fields.
        visao.textos[u"CodFornec"_s] = u"000005"_s;
        visao.textos[u"CodCliente"_s] = u"00000010"_s;
        vinculo->PReamarraFornecedorCliente();
    }

    VisaoCamposFornecedorFalsa visao;
    TEstadoCadForne estado;
    std::optional<TVinculoClienteFornecedor> vinculo;
};

}  // namespace

TEST_F(VinculoClienteFornecedor, ClienteDoDocumentoEConferenciaDoCodigo)
{
    struct Caso {
        QString cgccpf, esperado;
    };
    for (const Caso& c : {Caso{u"12345678000195"_s, u"00000010"_s}, Caso{u"98765432000110"_s, u"00000020"_s},
                          Caso{u"11111111000111"_s, QString()}}) {
        SCOPED_TRACE(c.cgccpf.toStdString());
        // Starting from junk proves that the output argument is overwritten even when no customer
        // has the document: the third case must end with it empty, not "LIXO".
        QString codigo = u"LIXO"_s;
        EXPECT_EQ(vinculo->FVerificaCPFCNPJCliente(c.cgccpf, codigo), c.esperado);
        EXPECT_EQ(codigo.trimmed(), c.esperado);
    }
    // The code and the document must belong to the same customer. The second call pairs 00000010
    // with the document of 00000020, and the third uses a code that does not exist.
    EXPECT_TRUE(vinculo->FConsultaCliente(u"00000010"_s, u"12345678000195"_s));
    EXPECT_FALSE(vinculo->FConsultaCliente(u"00000010"_s, u"98765432000110"_s));
    EXPECT_FALSE(vinculo->FConsultaCliente(u"00000099"_s, u"12345678000195"_s));
}

TEST_F(VinculoClienteFornecedor, ClienteMovidoDeFornecedorSoQuandoASalvaGravaOVinculo)
{
    clienteDigitado();
    // The check only notes the move: nothing is written yet.
    EXPECT_TRUE(estado.Vinculo.Pendente);
    EXPECT_EQ(estado.Vinculo.CodCliente, u"00000010"_s);
    // The previous supplier can come only from the FORNECE side here, because customer 00000010
    // was seeded with an empty CODFORNEC.
    EXPECT_EQ(estado.Vinculo.FornecedorAnterior, u"000003"_s);
    EXPECT_EQ(clienteDo("000003"), u"00000010"_s);
    EXPECT_EQ(clienteDo("000005"), QString());
    EXPECT_EQ(fornecedorDo("00000010"), QString());

    cn->ExecutarEmTransacao([&] { vinculo->GravarVinculoPendente(u"000005"_s); });
    // One save changes three places: 000003 lets go of the customer, 000005 takes it, and the
    // customer now names 000005.
    EXPECT_EQ(clienteDo("000003"), QString());
    EXPECT_EQ(clienteDo("000005"), u"00000010"_s);
    EXPECT_EQ(fornecedorDo("00000010"), u"000005"_s);
    // Another customer's link stays as it was.
    EXPECT_EQ(clienteDo("000007"), u"00000020"_s);
    EXPECT_EQ(fornecedorDo("00000020"), u"000007"_s);
}

TEST_F(VinculoClienteFornecedor, SalvaDesfeitaNaoDeixaVinculoEGuardaAPendencia)
{
    clienteDigitado();
    // The exception comes after the link was written, so this exercises the rollback of real
    // changes. It must also leave ExecutarEmTransacao, or the caller would take the save as done.
    EXPECT_THROW(cn->ExecutarEmTransacao([&] {
        vinculo->GravarVinculoPendente(u"000005"_s);
        throw Exception(u"falha depois do vínculo"_s);
    }),
                 std::exception);
    EXPECT_EQ(clienteDo("000003"), u"00000010"_s);
    EXPECT_EQ(clienteDo("000005"), QString());
    EXPECT_EQ(fornecedorDo("00000010"), QString());
    // The save tried again writes it.
    EXPECT_TRUE(estado.Vinculo.Pendente);
    // The retry does not repeat the customer check, so everything it needs must still be in
    // estado.Vinculo after the failed save.
    cn->ExecutarEmTransacao([&] { vinculo->GravarVinculoPendente(u"000005"_s); });
    EXPECT_EQ(fornecedorDo("00000010"), u"000005"_s);
}

TEST_F(VinculoClienteFornecedor, SemVinculoPendenteNadaEGravado)
{
    // The customer already on this very supplier, and no customer at all.
    visao.textos[u"CodFornec"_s] = u"000003"_s;
    visao.textos[u"CodCliente"_s] = u"00000010"_s;
    vinculo->PReamarraFornecedorCliente();
    // Supplier 000003 already holds customer 00000010, so there is no other supplier to take it
    // from.
    EXPECT_EQ(estado.Vinculo.FornecedorAnterior, QString());
    // Cleared so that Pendente below reflects only the check with an empty customer code.
    estado.Vinculo = {};
    visao.textos[u"CodCliente"_s] = QString();
    vinculo->PReamarraFornecedorCliente();
    EXPECT_FALSE(estado.Vinculo.Pendente);
    // With nothing pending the call must leave both tables alone, even though it is given a valid
    // supplier code. 000005 would show a customer if it did not.
    cn->ExecutarEmTransacao([&] { vinculo->GravarVinculoPendente(u"000005"_s); });
    EXPECT_EQ(clienteDo("000003"), u"00000010"_s);
    EXPECT_EQ(clienteDo("000005"), QString());
    EXPECT_EQ(fornecedorDo("00000010"), QString());
}

TEST_F(VinculoClienteFornecedor, ExclusaoDesfazOVinculoDoCliente)
{
    cn->ExecutarEmTransacao([&] {
        // An empty first argument clears a link. The first call takes the supplier off customer
        // 00000020 and the second takes the customer off supplier 000007; both sides are needed
        // because each table stores its own half.
        vinculo->AmarraFornecedorCliente(QString(), u"00000020"_s);
        vinculo->PGravaClienteFornecedor(QString(), u"000007"_s);
    });
    EXPECT_EQ(fornecedorDo("00000020"), QString());
    EXPECT_EQ(clienteDo("000007"), QString());
}

TEST_F(VinculoClienteFornecedor, ClienteRecusadoSoSoltaOFornecedorQueOApontava)
{
    // Customer 00000020 points at 000007: declined by 000007's save, it lets
    // go; declined by 000005's save, another supplier's link stays; a
    // rollback keeps it.
    struct Caso {
        const char* fornecedor;
        bool desfeita;
        QString esperado;
    };
    // The order matters because the rows carry over from case to case. The two cases that must
    // keep the link run first, and the one that removes it runs last.
    for (const Caso& c : {Caso{"000005", false, u"000007"_s}, Caso{"000007", true, u"000007"_s},
                          Caso{"000007", false, QString()}}) {
        // The pending state is set by hand, without the screen check, and renewed for each case so
        // that nothing left by the previous save is reused.
        estado.Vinculo = {};
        estado.Vinculo.Pendente = true;
        estado.Vinculo.ClienteADesvincular = u"00000020"_s;
        try {
            cn->ExecutarEmTransacao([&] {
                vinculo->GravarVinculoPendente(QLatin1String(c.fornecedor));
                if (c.desfeita)
                    throw Exception(u"falha"_s);
            });
        } catch (const Exception&) {
        }
        EXPECT_EQ(fornecedorDo("00000020"), c.esperado) << c.fornecedor << c.desfeita;
    }
    // Declining clears only the customer's side: 000007 still names 00000020 after the last case.
    EXPECT_EQ(clienteDo("000007"), u"00000020"_s);
}

}  // namespace teste_registers_partners_vinculo_cliente_fornecedor_test
