#pragma once

#include "invoicing/entryform/motor_dig_em_nf.h"
#include "invoicing/entryform/visao_falsa.h"
#include "model/estoque/movimento/estoque_bo.h"
#include "model/fiscal/emissao/emissor_nf_bo.h"
#include "model/impostos/motor/imposto_bo.h"
#include "model/pedidos/dav/documentos_dav.h"
#include "model/pedidos/itens/item_bo.h"
#include "model/pedidos/venda/venda_bo.h"
#include "params/parametros_bo.h"
#include "support/banco_teste.h"
#include "support/dialogos_roteirizados.h"
#include "support/sessao_teste.h"

#include <memory>

// An entry form's engine over the recording fake screen, on a fresh
// database, with branch "01" logged in and messages scripted. The shared
// parameters are read afresh by each test. The DAV documents are
// registered as the program does at start-up (a shown document's sale is
// read through them), the items reach the stock through the process's
// stock object, and the business objects the sale's load keeps are freed
// after each test.
class MotorDigEmNfTeste : public TesteComConexao {
protected:
    SessaoDeTeste sessao{QStringLiteral("01")};
    DialogosRoteirizados dialogos;
    VisaoDigEmNfFalsa visao;
    std::unique_ptr<TMotorDigEmNf> motor;

    void SetUp() override
    {
        TesteComConexao::SetUp();
        // The process's business objects that an earlier test of another
        // fixture left behind hold its connection, gone by now.
        liberarObjetosDoProcesso();
        RegistrarDocumentosDav();
        TItemBO::DefinirEstoque([](TSQLConnection* Conexao) {
            return std::shared_ptr<IEstoquePedido>(TEstoqueBO::getInstancia(Conexao), [](IEstoquePedido*) {});
        });
        motor = std::make_unique<TMotorDigEmNf>(visao, cn.get());
    }
    void TearDown() override
    {
        RemoverDocumentosDav();
        liberarObjetosDoProcesso();
        TItemBO::DefinirEstoque({});
    }

private:
    static void liberarObjetosDoProcesso()
    {
        TEmissorNFBO::destruirInstancia();
        TImpostoBO::destruirInstancia();
        TVendaBC::destruirInstancia();
        TItemBO::destruirInstancia();
        TEstoqueBO::destruirInstancia();
        TParametrosBO::destruirInstancia();
    }
};
