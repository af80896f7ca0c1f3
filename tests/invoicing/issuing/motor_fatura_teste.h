#pragma once

#include "access/sessao/sessao.h"
#include "core/funcoes/relogio.h"
#include "core/db/condicao_sql.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/sessao/valores_login.h"
#include "documento_entrada_falso.h"
#include "invoicing/issuing/motor_fatura.h"
#include "invoicing/issuing/setup/preparacao_fatura.h"
#include "model/fiscal/notas/transpnf.h"
#include "model/fiscal/emissao/emissor_nf_bo.h"
#include "model/impostos/motor/digitacao_emissao_nf_bo.h"
#include "model/impostos/motor/imposto_bo.h"
#include "model/pedidos/itens/pedidoi_dao.h"
#include "model/pedidos/parceiros/clientes/cliente_dao.h"
#include "model/pedidos/pedido/pedidoc_dao.h"
#include "params/faturamento/cdoperc.h"
#include "params/parametros_bo.h"
#include "support/banco_teste.h"
#include "support/dialogos_roteirizados.h"
#include "support/sessao_teste.h"
#include "support/venda_impostos_teste.h"
#include "visao_fatura_falsa.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>

// The set-up facts of the document a test decides for itself, one at a
// time, the others kept as they are.
inline void definirEmissao(TMotorFatura& Motor, bool TMotorFatura::TDadosEmissao::*Campo, bool Valor)
{
    TMotorFatura::TDadosEmissao dados = Motor.DadosEmissao();
    dados.*Campo = Valor;
    Motor.DefinirDadosEmissao(dados);
}
inline void definirUsaNFe(TMotorFatura& Motor, bool Valor)
{
    definirEmissao(Motor, &TMotorFatura::TDadosEmissao::UsaNFe, Valor);
}
inline void definirUsaNFSe(TMotorFatura& Motor, bool Valor)
{
    definirEmissao(Motor, &TMotorFatura::TDadosEmissao::UsaNFSe, Valor);
}
inline void definirSolicitaInssRetido(TMotorFatura& Motor, bool Valor)
{
    definirEmissao(Motor, &TMotorFatura::TDadosEmissao::SolicitaInssRetido, Valor);
}
inline void definirSimplesNacional(TMotorFatura& Motor, bool Valor)
{
    definirEmissao(Motor, &TMotorFatura::TDadosEmissao::SimplesNacional, Valor);
}

// Another station billing the order: its transaction holds the order's
// header row until this object ends.
class TPedidoEmOutraEstacao {
public:
    explicit TPedidoEmOutraEstacao(const BancoDeTeste& Banco) : conexao_(Banco.novaConexao())
    {
        d_.TransactionID = 1;
        conexao_->StartTransaction(d_);
        TSQLQuery q(conexao_.get());
        q.SQL() << QStringLiteral("UPDATE PEDIDOC SET FATURADO = 'N' WHERE CODPEDIDO = '00000001'");
        q.ExecSQL();
    }
    ~TPedidoEmOutraEstacao() { conexao_->Rollback(d_); }
    TPedidoEmOutraEstacao(const TPedidoEmOutraEstacao&) = delete;
    TPedidoEmOutraEstacao& operator=(const TPedidoEmOutraEstacao&) = delete;

private:
    std::unique_ptr<TSQLConnection> conexao_;
    TTransactionDesc d_;
};

// An issuing form's engine over the recording fake screen and a fake entry
// form, on a fresh database, with branch "01" logged in on 19/12/2026 and
// messages scripted. pedido() writes an order of the entry form (type
// "51", number 00000001, customer 00000001, operation "500", one goods
// product per item at 10,00 each, CST 000, CFOP 5102) and hands it to the
// fake entry form as the entry form holds it at the billing start: the
// header and item rows, the operation and customer rows, the sale built
// for the tax engine and its tax document. criaMotor() makes the engine
// afterwards (the tests set the entry form up first).
class MotorFaturaTeste : public TesteComConexao {
protected:
    SessaoDeTeste sessao{QStringLiteral("01"), QStringLiteral("ADMIN")};
    DialogosRoteirizados dialogos;
    VisaoFaturaFalsa visao;
    DocumentoEntradaFalso entrada;
    vendaImpostos::CenarioImpostos cenario;
    std::unique_ptr<TMotorFatura> motor;

    void SetUp() override
    {
        TesteComConexao::SetUp();
        liberaInstancias();
        Registro<TParametrosBO::TFonteConexao>::registrar([this] { return cn.get(); });
        TSessao::get()->DefineFilial(QStringLiteral("01"));
        TSessao::get()->DefineUsuario(QStringLiteral("ADMIN"));
        ValoresLogin().FilialLogada = QStringLiteral("01");
        ValoresLogin().DataMovimento = QStringLiteral("19/12/2026");
        relogio::fixar(QDateTime(QDate(2026, 12, 19), QTime(10, 0)));
        cenario.operacao = {{QStringLiteral("TPOPERACAO"), QStringLiteral("'2'")},
                            {QStringLiteral("DEVVENDA"), QStringLiteral("'N'")},
                            {QStringLiteral("DEVCMP"), QStringLiteral("'N'")},
                            {QStringLiteral("INTCXA"), QStringLiteral("'1'")},
                            {QStringLiteral("ICMS"), QStringLiteral("'S'")}};
    }
    void TearDown() override
    {
        motor.reset();
        liberaInstancias();
        TSessao::destruirInstancia();
        Registro<TParametrosBO::TFonteConexao>::registrar({});
        ValoresLogin() = TValoresLogin();
        relogio::fixar(QDateTime());
    }
    static void liberaInstancias()
    {
        TEmissorNFBO::destruirInstancia();
        TImpostoBO::destruirInstancia();
        TParametrosBO::destruirInstancia();
    }

    // Writes the registers and an order of Itens items (products 000001,
    // 000002 ...), then loads it into the fake entry form.
    void pedido(int Itens = 1)
    {
        banco.executar(QStringLiteral("UPDATE OR INSERT INTO FILIAIS (CODEMPRESA, ESTADO, REGIMETRIBUTARIO) "
                                      "VALUES ('01', 'SP', 'N') MATCHING (CODEMPRESA)"));
        banco.executar(QStringLiteral("UPDATE OR INSERT INTO PARANFE (CODEMPRESA, CODREGTRIBUT) VALUES ('01', '3') "
                                      "MATCHING (CODEMPRESA)"));
        vendaImpostos::gravarCadastros(banco, cenario);
        QList<vendaImpostos::ProdutoImpostos> produtos;
        for (int i = 1; i <= Itens; ++i) {
            vendaImpostos::ProdutoImpostos p;
            p.codigo = QStringLiteral("%1").arg(i, 6, 10, QLatin1Char('0'));
            p.produto = {{QStringLiteral("CODTRIBUT00"), QStringLiteral("'000'")}};
            p.ncm = QStringLiteral("22011000");
            p.preco = 10;
            vendaImpostos::gravarProduto(banco, p);
            produtos << p;
            banco.executar(QStringLiteral("INSERT INTO PEDIDOI (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODPROD, "
                                          "CODGRADE, SEQUENCIA, ID_ITEM, QUANTIDADE, PRECOUNIT, TOTALITEM, UNIDADESAIDA, "
                                          "CFOP, CODTRIBUT, ALIQICM, BASEICM, CANCELADO) VALUES ('01', '51', "
                                          "'00000001', '00000001', '%1', '0000', %2, %2, 1, 10, 10, 'UN', '5102', "
                                          "'000', 18, 10, 'N')")
                               .arg(p.codigo)
                               .arg(i));
        }
        banco.executar(QStringLiteral("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODOPER, "
                                      "DATAPEDIDO, TOTALPEDIDO, FATURADO, TIPOFRETE) VALUES ('01', '51', '00000001', "
                                      "'00000001', '500', '2026-12-19', %1, 'N', '1')")
                           .arg(Itens * 10));
        banco.executar(QStringLiteral("UPDATE OR INSERT INTO CFOP (CFOP, DESCRICAO, NAOGERADIFAL) VALUES ('5102', "
                                      "'VENDA', 0) MATCHING (CFOP)"));
        carregaEntrada(produtos);
    }

    // Reads the stored order into the fake entry form again.
    void carregaEntrada(const QList<vendaImpostos::ProdutoImpostos>& Produtos)
    {
        TCamposEntrada& c = entrada.campos;
        c.CodPedido = QStringLiteral("00000001");
        c.CodOper = cenario.codoper;
        c.CodCliente = QStringLiteral("00000001");
        c.MostraCliente = QStringLiteral("CLIENTE DE TESTE");
        c.DataPedido = QStringLiteral("19/12/2026");
        c.CFOPCabec = QStringLiteral("5102");
        if (auto cab = TPedidocDaoImpl(cn.get()).RetornaPedido(QStringLiteral("01"), QStringLiteral("51"),
                                                                 QStringLiteral("00000001"), false))
            entrada.pedidoC = std::move(*cab);
        entrada.pedidoI = TPedidoiDaoImpl(cn.get()).RetornaLinhas(
            TCondicaoSQL(QStringLiteral("CODEMPRESA = '01' AND TIPOPEDIDO = '51' AND CODPEDIDO = '00000001'")),
            QStringLiteral("SEQUENCIA"));
        if (auto op = TCdopercDaoImpl(cn.get()).BuscaPorCodigo(cenario.codoper))
            entrada.cdOperc = std::move(*op);
        entrada.tpOperacao = entrada.cdOperc ? entrada.cdOperc->GetTpoperacao() : QString();
        entrada.cliente = TClienteDao(cn.get()).RetornaCliente(QStringLiteral("00000001"));
        vendaImpostos::CenarioImpostos c51 = cenario;
        auto venda = vendaImpostos::montarVenda(cn.get(), c51, Produtos);
        venda->vCabecalho->SetTipopedido(QStringLiteral("51"));
        entrada.venda = std::shared_ptr<TVendaNF>(std::move(venda));
        entrada.documento = std::make_unique<TDigitacaoEmissaoNfBO>(cn.get());
    }

    // --- added by checks and numbering ---
    // Sets columns of a one-row parameter table (its row made when missing),
    // read afresh by the parameters facade.
    void parametros(const QString& Tabela, const QString& Atribuicoes)
    {
        if (banco.valor(QStringLiteral("SELECT COUNT(*) FROM %1").arg(Tabela)).toInt() == 0)
            banco.executar(Tabela == QStringLiteral("PARATLM")
                               ? QStringLiteral("INSERT INTO PARATLM (INTEGGERAL, IMP_PADRAO_BOL_MANUAL, "
                                                "UN_SAIDA_PROD_FATOR_CONVERSAO) VALUES (0, 'L', 'N')")
                               : QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(Tabela));
        banco.executar(QStringLiteral("UPDATE %1 SET %2").arg(Tabela, Atribuicoes));
        TParametrosBO::destruirInstancia();
    }

    // The entry form's tax document gets Itens items, one per product
    // 000001 ..., each 1 x 10,00 with PIS/COFINS CST "01", and withholds
    // PIS 1%, COFINS 3% and CSLL 1%; Ajuste completes item i (from 1).
    void itensDocumento(int Itens, const std::function<void(int, documentoImpostos::TItemDocumento&)>& Ajuste)
    {
        TDigitacaoEmissaoNfBO& d = *entrada.documento;
        d.PercPis = 1;
        d.PercCofins = 3;
        d.PercCsll = 1;
        for (int i = 1; i <= Itens; ++i) {
            auto item = std::make_shared<documentoImpostos::TItemDocumento>(&d);
            item->CodProd = QStringLiteral("%1").arg(i, 6, 10, QLatin1Char('0'));
            item->IdItem = i;
            item->CstPis = item->CstCofins = QStringLiteral("01");
            item->SetQuantidade(1);
            item->SetPrecoUnit(10);
            Ajuste(i, *item);
            d.AdicionarItem(item);
        }
    }

    // Sets a column of the operation the order is billed under, or adds it.
    void defineOperacao(const QString& Coluna, const QString& Valor)
    {
        for (auto& c : cenario.operacao)
            if (c.first == Coluna) {
                c.second = Valor;
                return;
            }
        cenario.operacao << qMakePair(Coluna, Valor);
    }
    // An operation whose payment forms write the billing's money: the
    // receivables and the cash of the billing, no bank lines, no cheques.
    void operacaoComFormasPagamento()
    {
        ValoresLogin().UsuarioLogado = QStringLiteral("ADMIN");
        ValoresLogin().CodigoSistema = QStringLiteral("KWF");
        TSessao::get()->DefineDataMovimento(QDateTime(QDate(2026, 12, 19), QTime(0, 0)));
        defineOperacao(QStringLiteral("GERAREC"), QStringLiteral("'S'"));
        defineOperacao(QStringLiteral("USAFORMADEPAGAMENTO"), QStringLiteral("'S'"));
        defineOperacao(QStringLiteral("INTBAN"), QStringLiteral("'1'"));
        defineOperacao(QStringLiteral("INTPREDATA"), QStringLiteral("'1'"));
        defineOperacao(QStringLiteral("INTCXA"), QStringLiteral("'2'"));
    }

    // The integration rows of the receivables, in the order written, as
    // "TABLE key" joined by "|"; a movement's key without its type and
    // number, which close it. Every row must be an insert.
    QString integracaoReceber()
    {
        QStringList linhas;
        TSQLQuery q(cn.get());
        q.SQL() << QStringLiteral("SELECT TABELA, CHAVE, ACAO FROM MVINTEG WHERE TABELA IN ('DOCUREC', 'MOVIREC')");
        for (q.Open(); !q.Eof(); q.Next()) {
            EXPECT_EQ(q.FieldByName(QStringLiteral("ACAO")).AsString(), QStringLiteral("I"));
            QString chave = q.FieldByName(QStringLiteral("CHAVE")).AsString();
            if (q.FieldByName(QStringLiteral("TABELA")).AsString() == QLatin1String("MOVIREC"))
                chave = chave.section(QLatin1Char(';'), 0, 3) + QLatin1Char(';');
            linhas << q.FieldByName(QStringLiteral("TABELA")).AsString() + QLatin1Char(' ') + chave;
        }
        return linhas.join(QLatin1Char('|'));
    }

    void criaMotor()
    {
        motor = std::make_unique<TMotorFatura>(visao, entrada, cn.get());
        motor->DefinirDocumentoDigitacao(entrada.documento.get());
    }

    // The order already made billed as an NF-e on a branch numbering series
    // "1" from 0, the form as the clerk leaves it to bill.
    void preparaFormularioNFe()
    {
        // The checks before billing want a customer with a valid CNPJ and
        // an address.
        banco.executar(QStringLiteral("UPDATE CLIENTE SET CGCCPF = '11222333000181', ENDERECO = 'RUA A', "
                                      "NUMERO = '10', BAIRRO = 'CENTRO', CEP = '01000000'"));
        entrada.cliente = TClienteDao(cn.get()).RetornaCliente(QStringLiteral("00000001"));
        entrada.venda->vCabecalho->SetCliente(TClienteDao(cn.get()).RetornaCliente(QStringLiteral("00000001")));
        banco.executar(QStringLiteral("UPDATE PARANFE SET TIPOAMBIENTE = '2', VERSAOLAYOUT = '4.00' "
                                      "WHERE CODEMPRESA = '01'"));
        banco.executar(QStringLiteral("INSERT INTO NUMERACAOSERIENFE (CODEMPRESA, SERIE, NUMERO) VALUES ('01', '1', 0)"));
        // What the transport step fills before the run.
        entrada.venda->GetTranspnf()->SetCodempresa(QStringLiteral("01"));
        criaMotor();
        motor->DefinirCdOperc(TCdopercDaoImpl(cn.get()).BuscaPorCodigo(cenario.codoper));
        // The recipient data the set-up gives the document.
        motor->Preparacao().PPreencheComplementoNF();
        visao.DefinirTexto(QStringLiteral("NumOrdem"), QStringLiteral("00000001"));
        visao.DefinirTexto(QStringLiteral("CheckImprimir"), QStringLiteral("S"));
        visao.DefinirIndice(QStringLiteral("rgTipoNota"), 0);
        visao.Habilitar(QStringLiteral("btnFormaPagamento"), true);
    }
};
