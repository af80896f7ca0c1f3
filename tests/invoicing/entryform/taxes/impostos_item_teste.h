#pragma once

// The entry form's engine over a recording screen on a test database with
// the tax engine's scenario (branch "01" in SP logged in, customer
// "00000001", operation "500"), for the tests of the item's taxes. The
// reference rows a test needs (CSTs, CFOPs, their links, CSOSNs) are
// written through the helpers here.
#include "core/conexao/conexao.h"
#include "invoicing/entryform/motor_dig_em_nf.h"
#include "invoicing/entryform/taxes/impostos_item_dig_em_nf.h"
#include "model/estoque/movimento/estoque_bo.h"
#include "model/impostos/beneficios/motivo_desoneracao_controller.h"
#include "model/pedidos/itens/item_bo.h"
#include "model/pedidos/venda/venda_bo.h"
#include "refdata/fiscal/cst_cfop_dao.h"
#include "support/dialogos_roteirizados.h"
#include "support/venda_impostos_teste.h"
#include "invoicing/entryform/visao_falsa.h"
#include "invoicing/entryform/header/gravacao_cabecalho_dig_em_nf.h"

#include <memory>

class TesteImpostosItem : public TesteVendaImpostos {
protected:
    void SetUp() override
    {
        TesteVendaImpostos::SetUp();
        RegistrarVinculosCSTCFOP();
        // The items reach the stock as the program's do.
        TItemBO::DefinirEstoque([](TSQLConnection* Conexao) {
            return std::shared_ptr<IEstoquePedido>(TEstoqueBO::getInstancia(Conexao), [](IEstoquePedido*) {});
        });
        gravarCenario();
        motor = std::make_unique<TMotorDigEmNf>(visao, TConexao::get()->GetConexao());
        motor->GravacaoCab().DefinirUFEmpresa(cenario.ufFilial);
        lerOperacao();
        visao.textos[QStringLiteral("CodOper")] = cenario.codoper;
        visao.textos[QStringLiteral("CodCliente")] = QStringLiteral("00000001");
        visao.textos[QStringLiteral("CFOPCabec")] = QStringLiteral("5102/5405");
        visao.textos[QStringLiteral("CFOPCabec2")] = QStringLiteral("    /    ");
    }

    void liberar() override
    {
        motor.reset();
        TVendaBC::destruirInstancia();
        TItemBO::destruirInstancia();
        TEstoqueBO::destruirInstancia();
        TMotivoDesoneracaoController::destruirInstancia();
        TesteVendaImpostos::liberar();
    }

    TImpostosItemDigEmNf& impostos() { return motor->ImpostosItem(); }
    // The header's operation row as the header's entry leaves it.
    void lerOperacao()
    {
        motor->CdOperc().reset();
        if (auto op = TCdopercDaoImpl(TConexao::get()->GetConexao()).BuscaPorCodigo(cenario.codoper))
            motor->CdOperc() = std::move(*op);
    }
    QString campo(const char* Controle) const { return visao.textos.value(QLatin1String(Controle)); }
    void campo(const char* Controle, const QString& Valor) { visao.textos[QLatin1String(Controle)] = Valor; }

    void cst(const QString& Codigo)
    {
        banco.executar(QStringLiteral("UPDATE OR INSERT INTO CST (CODTRIBUT) VALUES ('%1') MATCHING (CODTRIBUT)").arg(Codigo));
    }
    void cfop(const QString& Codigo)
    {
        banco.executar(QStringLiteral("UPDATE OR INSERT INTO CFOP (CFOP, DESCRICAO) VALUES ('%1', 'CFOP %1') MATCHING (CFOP)")
                           .arg(Codigo));
    }
    // The link, with the CFOP in the register.
    void vinculo(const QString& Cst, const QString& Cfop)
    {
        cfop(Cfop);
        banco.executar(QStringLiteral("INSERT INTO CST_CFOP (CODTRIBUT, CFOP) VALUES ('%1', '%2')").arg(Cst, Cfop));
    }
    int vinculos() const { return banco.valor(QStringLiteral("SELECT COUNT(*) FROM CST_CFOP")).toInt(); }

    VisaoDigEmNfFalsa visao;
    DialogosRoteirizados dialogos;
    std::unique_ptr<TMotorDigEmNf> motor;
};
