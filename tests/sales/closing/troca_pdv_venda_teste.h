#pragma once

#include "fechamento_teste.h"
#include "sales/closing/controles_troca_pdv_venda.h"
#include "sales/closing/motor_troca_pdv_venda.h"
#include "sales/closing/visao_troca_pdv_venda.h"

// The exchange form for its engine: the grid and the picker as the engine
// last showed them.
class VisaoTrocaFalsa : public VisaoControlesFalsa<IVisaoTrocaPdvVenda> {
public:
    VisaoTrocaFalsa() : VisaoControlesFalsa(controlesTrocaPdvVenda::Nomes) {}
    void MostrarGrade(const QList<QStringList>& L, int C, int R) override
    {
        grade = L;
        coluna = C;
        linha = R;
    }
    void MostrarListaGrade(const QStringList& I, int, int T) override
    {
        lista = I;
        topo = T;
    }
    void Fechar() override { fechada = true; }

    QList<QStringList> grade;
    int coluna = 0, linha = 0;
    QStringList lista;
    int topo = -1;
    bool fechada = false;
};

// The closing's boxes as plain values.
class FechamentoTrocaFalso : public IFechamentoTroca {
public:
    double TotalVenda() override { return totalVenda; }
    double ValorPago() override { return valorPago; }
    double Desconto() override { return desconto; }
    void DefinirDesconto(double V) override { desconto = V; }
    double CreditoUtilizado() override { return credito; }
    void ZerarValorDinheiro() override { dinheiroZerado = true; }
    void PValorTroco() override { ++trocos; }

    double totalVenda = 0, valorPago = 0, desconto = 0, credito = 0;
    bool dinheiroZerado = false;
    int trocos = 0;
};

// The counter order in the include option with the exchange form over it;
// order 00000123 of customer 00000001 (salesman 0001, the 1st of December)
// sold four 000001 at 50,00 with 10,00 and 5 % of overall discount.
class TrocaTeste : public LancamentoTeste {
protected:
    VisaoTrocaFalsa tela;
    FechamentoTrocaFalso enc;
    std::unique_ptr<TMotorTrocaPdvVenda> troca;

    void SetUp() override
    {
        LancamentoTeste::SetUp();
        TEstadoTrocaPdvVenda::Unidade() = {};
        banco.executar(u"INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODVENDEDOR, DATAPEDIDO, "
                       "DESCONTOVLR, DESCONTOPERC, COMISSAO, FATURADO) VALUES ('01', '55', '00000123', '00000001', "
                       "'0001', '2026-12-01', 10, 5, 3, 'S')"_s);
        banco.executar(u"INSERT INTO PEDIDOI (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODPROD, CODGRADE, "
                       "QUANTIDADE, PRECOUNIT) VALUES ('01', '55', '00000123', '00000001', '000001', '0000', 4, 50)"_s);
    }
    void TearDown() override
    {
        troca.reset();
        TEstadoTrocaPdvVenda::Unidade() = {};
        LancamentoTeste::TearDown();
    }
    // The exchange form made (over the closing when ComFechamento).
    void abre(bool ComFechamento = true)
    {
        if (!motor)
            cria();
        troca = std::make_unique<TMotorTrocaPdvVenda>(tela, *motor, ComFechamento ? &enc : nullptr);
        troca->FormCreate();
    }
    // The order field typed and left with Enter.
    void pedido(const QString& Numero)
    {
        tela.textos[QStringLiteral("CodPedido")] = Numero;
        troca->FormKeyDown(13, false);
        troca->CodPedidoExit();
        troca->FormKeyUp();
    }
    // Enter on a cell of the current row, typed first when Texto is given.
    void enter(int Coluna, const std::optional<QString>& Texto = std::nullopt)
    {
        troca->Posicionar(Coluna, troca->LinhaAtual());
        if (Texto)
            troca->DefinirCelula(Coluna, troca->LinhaAtual(), *Texto);
        troca->FormKeyDown(13, true);
        troca->StringTrocaKeyDown(13);
        troca->FormKeyUp();
    }
    QString celula(int Coluna, int Linha) const { return troca->Grade().value(Linha).value(Coluna); }
};
