// The installation's separate invoice database.
#include "../motor_teste.h"

#include "core/db/sql_connection.h"
#include "core/seguranca/criptografia.h"
#include "invoicing/entryform/labels/impressao_pedidos_dig_em_nf.h"
#include "platform/ini_file.h"
#include "support/consultas_teste.h"

#include <QFile>
#include <gtest/gtest.h>

namespace teste_invoicing_entryform_labels_impressao_pedidos_test {

namespace {

class ImpressaoPedidos : public MotorDigEmNfTeste {};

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

}  // namespace teste_invoicing_entryform_labels_impressao_pedidos_test
