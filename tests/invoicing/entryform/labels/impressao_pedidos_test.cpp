// The orders of a period printed one after the other on the issuing form's
// order printout, and the installation's separate invoice database.
#include "../destino_impressao_falso.h"
#include "../formulario_fatura_falso.h"
#include "../motor_teste.h"

#include "core/db/sql_connection.h"
#include "core/seguranca/criptografia.h"
#include "invoicing/entryform/engine/dialogos_dig_em_nf.h"
#include "invoicing/entryform/labels/impressao_pedidos_dig_em_nf.h"
#include "platform/ini_file.h"
#include "support/consultas_teste.h"
#include "support/impressao_texto_teste.h"

#include <QFile>
#include <gmock/gmock.h>

using ::testing::ElementsAre;

namespace {

// The issuing form's order printout: what each order is printed with; one
// order fails.
class FaturaPedidos : public FormularioFaturaFalso {
public:
    void PImprimePedidoTabulado(const TPedidoImpressao& Pedido, TPrintFast&, bool Configurar) override
    {
        if (Pedido.NumOrdem == falha)
            throw EMovanta(QStringLiteral("Leiaute não encontrado"));
        impressos << QStringLiteral("%1 %2 %3 %4 %5 %6")
                         .arg(Pedido.CodDocto)
                         .arg(Pedido.DescontoPerc)
                         .arg(Pedido.Frete)
                         .arg(Pedido.TipoFrete)
                         .arg(Pedido.NoCopias)
                         .arg(Configurar);
    }
    QString falha;
    QStringList impressos;
};

class ImpressaoPedidos : public MotorDigEmNfTeste {
protected:
    void SetUp() override
    {
        MotorDigEmNfTeste::SetUp();
        prepararImpressaoEmTexto(banco, cn.get());
        configurarImpressaoDoMenu(banco, QStringLiteral("PEDIDO51"), banco.pasta().arquivo(QStringLiteral("p.txt")));
        banco.executar("UPDATE PARAFAT SET TIPODOCTOPED = 'PD'");
        banco.executar("INSERT INTO CLIENTE (CODCLIENTE, NOME, ATIVO) VALUES ('00000001', 'MARIA', 'S')");
        pedido("01", "00000010", "2026-03-02", "0002", "N", 5, "2");
        pedido("01", "00000011", "2026-03-01", "0001", "N", 0, "0");
        pedido("01", "00000012", "2026-03-03", "0001", "X", 0, "1");
        pedido("01", "00000013", "2026-04-01", "0001", "S", 0, "1");
        pedido("02", "00000014", "2026-03-02", "0001", "N", 0, "1");
    }
    void pedido(const char* Empresa, const char* Codigo, const char* Data, const char* Vendedor,
                const char* Faturado, double Desconto, const char* TipoFrete)
    {
        banco.executar(QStringLiteral("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, DATAPEDIDO, "
                                      "CODVENDEDOR, FATURADO, DESCONTOPERC, FRETE, TIPOFRETE, TOTALPEDIDO) VALUES "
                                      "('%1', '51', '%2', '00000001', '%3', '%4', '%5', %6, 12.5, '%7', 100)")
                           .arg(QLatin1String(Empresa), QLatin1String(Codigo), QLatin1String(Data),
                                QLatin1String(Vendedor), QLatin1String(Faturado))
                           .arg(Desconto)
                           .arg(QLatin1String(TipoFrete)));
    }

    DestinoImpressaoFalso destino;
    Registro<IDialogosDigEmNf>::Substituicao dialogosRegistrados{&destino};
    FaturaPedidos fatura;
    Registro<TAbreFormularioFatura>::Substituicao faturaRegistrada{[this]() -> IFormularioFatura& { return fatura; }};
};

// The branch's not-billed ("X" excluded) orders of the period, by seller
// and date, each with the document type prefix, its discount, freight and
// freight choice; a failing order is reported and the run goes on.
TEST_F(ImpressaoPedidos, PedidosDoPeriodoPorVendedorEData)
{
    fatura.falha = QStringLiteral("00000013");
    TImpressaoPedidosDigEmNf(*motor).PImprimeVariosPedidos(QStringLiteral("01/03/2026"), QStringLiteral("  /  /    "),
                                                           {});
    EXPECT_THAT(destino.opcoes, ElementsAre("PEDIDO51"));
    EXPECT_THAT(fatura.impressos, ElementsAre("PD/00000011 0 12.5 -1 1 0", "PD/00000010 5 12.5 1 1 0"));
    EXPECT_THAT(dialogos.textos(),
                ElementsAre("O sistema não conseguiu gerar a impressão do pedido 00000013 pelo seguinte motivo: "
                            "Leiaute não encontrado."));

    fatura.impressos.clear();
    dialogos.limpar();
    TImpressaoPedidosDigEmNf(*motor).PImprimeVariosPedidos({}, QStringLiteral("31/03/2026"), QStringLiteral("0002"));
    EXPECT_THAT(fatura.impressos, ElementsAre("PD/00000010 5 12.5 1 1 0"));
}

// A period without orders only informs; a cancelled destination prints
// nothing.
TEST_F(ImpressaoPedidos, SemPedidosOuDestinoCancelado)
{
    TImpressaoPedidosDigEmNf(*motor).PImprimeVariosPedidos(QStringLiteral("01/01/2020"), QStringLiteral("31/01/2020"),
                                                           {});
    EXPECT_THAT(dialogos.textos(), ElementsAre("Não há dados para este relatório."));
    EXPECT_TRUE(destino.opcoes.isEmpty());
    destino.destino = QStringLiteral("C");
    TImpressaoPedidosDigEmNf(*motor).PImprimeVariosPedidos({}, {}, {});
    EXPECT_TRUE(fatura.impressos.isEmpty());
}

// An empty path leaves the form on its own database; a path names a second
// database, opened with the login kept scrambled in the file.
TEST_F(ImpressaoPedidos, BancoDeNotasSeparado)
{
    banco.pasta().escrever(QStringLiteral("MovantaInstalacao.ini"), QStringLiteral("[Instalacao]\nChaveCredenciais=4711\n"));
    const QString ini = banco.pasta().arquivo(QStringLiteral("caminho.ini"));
    TIniFile(ini).WriteString(QStringLiteral("DATABASENF"), QStringLiteral("CAMINHO"), QString());
    TImpressaoPedidosDigEmNf(*motor).PChecaConexoesEspeciais();
    EXPECT_FALSE(motor->DbNfRemota());

    const QString notas = banco.pasta().arquivo(QStringLiteral("notas.fdb"));
    ASSERT_TRUE(QFile::copy(BancoDeTeste::modelo(), notas));
    QFile::setPermissions(notas, QFile::ReadOwner | QFile::WriteOwner);
    consultaTeste::executar(consultaTeste::conectar(notas).get(),
                            "INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE) VALUES ('01', '00000777', '1')");
    const auto embaralhado = [](const QString& Texto) { return FCriptografa(Texto, Texto.size()); };
    TIniFile arquivo(ini);
    arquivo.WriteString(QStringLiteral("DATABASENF"), QStringLiteral("CAMINHO"), notas);
    arquivo.WriteString(QStringLiteral("DATABASENF"), QStringLiteral("USUARIO"), embaralhado(QStringLiteral("SYSDBA")));
    arquivo.WriteString(QStringLiteral("DATABASENF"), QStringLiteral("SENHA"), embaralhado(QStringLiteral("masterkey")));
    TImpressaoPedidosDigEmNf(*motor).PChecaConexoesEspeciais();
    ASSERT_TRUE(motor->DbNfRemota());
    EXPECT_EQ(consultaTeste::valor(motor->DbNfRemota(), "SELECT NUMNF FROM NFSAIDC").toString(), "00000777");
}

}  // namespace
