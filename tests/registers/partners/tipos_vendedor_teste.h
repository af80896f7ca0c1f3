/*
 * Builds a known database, the fakes and the seller types object, and gives tests short calls to
 * add sellers and show them. A test normally stores its sellers with vendedor, calls abrir to
 * write the settings and build tipos, and then calls mostrar to put a stored row on the screen.
 * The order matters because tipos is null until abrir has run, and mostrar uses it directly. The
 * fixture and tipos share visao, estado and motor, so a test steers the object and reads its
 * results through them.
 */
#pragma once

// The seller types on a fresh database: the recording screen, an engine
// that records what the types ask of it, no sellers and one supplier.
#include "params/parametros_bo.h"
#include "registers/partners/estado_cad_vende.h"
#include "registers/partners/tipos_vendedor.h"
#include "registers/partners/topicos_cad_vende.h"
#include "registers/partners/visao_cad_vende_falsa.h"
#include "support/banco_teste.h"
#include "support/dialogos_roteirizados.h"

#include <memory>

// Lookups find nothing and the person type and city checks pass, so the code check is the one
// answer a test can turn, through codigoValido. The counters tell whether a check was asked for
// and how many times.
class MotorCadVendeFalso : public IMotorCadVende {
public:
    void Voltacons() override {}
    void PMostraDados() override {}
    bool Localizar(const QString&) override { return false; }
    void Reabrir() override {}
    void PExclui(bool) override {}
    void PCamposLimpa() override {}
    void HabilitaOpcao() override {}
    bool FValidaCodigo() override
    {
        ++validacoesCodigo;
        return codigoValido;
    }
    bool FValidaTipoPessoa() override
    {
        ++validacoesTipoPessoa;
        return true;
    }
    bool FValidaCidade() override
    {
        ++validacoesCidade;
        return true;
    }

    bool codigoValido = true;
    int validacoesCodigo = 0;
    int validacoesTipoPessoa = 0;
    int validacoesCidade = 0;
};

class TiposVendedorTeste : public TesteComConexao {
protected:
    void SetUp() override
    {
        TesteComConexao::SetUp();
        // Dropped before the rows change and again in TearDown, so no parameters instance carries
        // one test's settings into the next.
        TParametrosBO::destruirInstancia();
        banco.executar(QStringLiteral("DELETE FROM VENDEND"));
        banco.executar(QStringLiteral("DELETE FROM COMISSAONIVEL"));
        banco.executar(QStringLiteral(
            "INSERT INTO FORNECE (CODFORNEC, NOME, NOMEFANTASIA, PESSOA_FJ, CGCCPF, ENDERECO, BAIRRO, CODCIDADE, CEP, "
            "ESTADO, FONE, EMAIL, INSCEST) VALUES ('000007', 'FORNECEDOR SETE LTDA', 'SETE', 'J', "
            "'11.222.333/0001-81', 'RUA DAS PALMAS 10', 'CENTRO', '00123', '13010-000', 'SP', '(19) 3232-4545', "
            "'sete@fornecedor.com.br', '123456789')"));
    }
    void TearDown() override
    {
        // tipos was built on the raw pointer from cn.get(), so it goes first, while the connection
        // still exists.
        tipos.reset();
        TParametrosBO::destruirInstancia();
    }

    // The parameters and installation settings, then the types as the
    // window makes them.
    TTiposVendedor& abrir(bool Rede = false, bool Preco = true, const QString& Ini = {})
    {
        // The UPDATE has no WHERE and reaches every PARAPDV row. It runs before tipos is built, so
        // construction and FormCreate already meet the chosen settings.
        banco.executar(QStringLiteral("UPDATE PARAPDV SET NETWORKMARKETING = '%1', USAPRECODOVENDEDOR = '%2'")
                           .arg(QLatin1String(Rede ? "S" : "N"), QLatin1String(Preco ? "S" : "N")));
        if (!Ini.isEmpty())
            banco.pasta().escrever(QStringLiteral("MovantaInstalacao.ini"), QStringLiteral("[Instalacao]\n") + Ini);
        tipos = std::make_unique<TTiposVendedor>(visao, estado, cn.get(), motor);
        tipos->FormCreate();
        return *tipos;
    }

    // Extra lists more columns and Valores their SQL literals, quotes included, in the same order.
    // Extra "CODSUPERVISOR" with Valores "'000002'" appends one column and one value; filling only
    // one of the two breaks the INSERT.
    void vendedor(const QString& Cod, const QString& Tipo, const QString& Extra = {}, const QString& Valores = {}) const
    {
        banco.executar(QStringLiteral("INSERT INTO VENDEND (CODVENDEDOR, NOME, ATIVO, TIPOVENDEDOR%1) VALUES "
                                      "('%2', 'VENDEDOR %2', 'S', '%3'%4)")
                           .arg(Extra.isEmpty() ? QString() : QStringLiteral(", ") + Extra, Cod, Tipo,
                                Valores.isEmpty() ? QString() : QStringLiteral(", ") + Valores));
    }

    // The stored seller read as the engine reads it.
    QVariantHash linha(const QString& Cod) const
    {
        QVariantHash r;
        for (const char* c : {"CODVENDEDOR", "TIPOVENDEDOR", "CODVENDEDORRESPONSAVEL", "LINKSFORCAVENDAPREPOSTOS",
                              "PRECOVENDEDOR", "CODFORNEC", "CODSUPERVISOR"})
            r[QLatin1String(c)] = banco.valor(QStringLiteral("SELECT %1 FROM VENDEND WHERE CODVENDEDOR = '%2'")
                                                  .arg(QLatin1String(c), Cod));
        return r;
    }

    // A stored seller onto the screen in a mode, as the engine shows one.
    void mostrar(const QString& Cod, const QString& Opcao = QStringLiteral("C"))
    {
        estado.Opcao = Opcao;
        const QVariantHash l = linha(Cod);
        visao.DefinirTexto(QStringLiteral("CodVendedor"), Cod);
        visao.DefinirTexto(QStringLiteral("CodFornec"), l.value(QStringLiteral("CODFORNEC")).toString());
        visao.DefinirTexto(QStringLiteral("CodSupervisor"), l.value(QStringLiteral("CODSUPERVISOR")).toString());
        // Refilling a list in the fake screen sets its index back to -1, so the lists are reopened
        // before Mostrar; afterwards, a choice made there would be lost.
        tipos->ReabrirListas(Cod);
        tipos->Mostrar(l);
    }

    VisaoCadVendeFalsa visao;
    TEstadoCadVende estado;
    MotorCadVendeFalso motor;
    DialogosRoteirizados dialogos;
    std::unique_ptr<TTiposVendedor> tipos;
};
