#pragma once

#include "../quickorder/lancamento_teste.h"
#include "access/sessao/sessao.h"
#include "sales/closing/controles_pdv_enc.h"
#include "sales/closing/motor_pdv_enc.h"
#include "sales/closing/visao_pdv_enc.h"

// The closing screen for its engine: the page shown, the tabs shown, the
// lookups and grids as the engine last set them; Enter and the Up arrow
// recorded as focus moves.
class VisaoPDVEncFalsa : public VisaoControlesFalsa<IVisaoPDVEnc> {
public:
    VisaoPDVEncFalsa() : VisaoControlesFalsa(controlesPDVEnc::Nomes) {}
    void MostrarPagina(const QString& P) override
    {
        Texto(P);
        pagina = P;
        ocultos.remove(P);
    }
    QString PaginaAtiva() const override { return pagina; }
    void MostrarAba(const QString& P, bool Sim) override { Mostrar(P, Sim); }
    void DefinirLista(const QString& C, const QList<QPair<QString, QString>>& L) override
    {
        Texto(C);
        listas[C] = L;
    }
    void DefinirGrade(const QString& C, const QList<QStringList>& L) override
    {
        Texto(C);
        grades[C] = L;
    }
    bool ListaAberta() const override { return !listaAberta.isEmpty(); }
    QString ListaAbertaNome() const override { return listaAberta; }
    void FocarProximo() override { movimentos << 1; }
    void FocarAnterior() override { movimentos << -1; }
    void Fechar() override { fechada = true; }

    QString pagina;
    QHash<QString, QList<QPair<QString, QString>>> listas;
    QHash<QString, QList<QStringList>> grades;
    QString listaAberta;
    QList<int> movimentos;
    bool fechada = false;
};

// The quick order's fixture with the real closing in the counter order's
// slot: a sale typed on the counter screen and handed over with its F12
// reaches the closing engine as it does in the program.
class FechamentoTeste : public LancamentoTeste {
protected:
    VisaoPDVEncFalsa visaoEnc;
    std::unique_ptr<TMotorPDVEnc> enc;

    void SetUp() override
    {
        LancamentoTeste::SetUp();
        regFechamento.reset();
        // The receivables generator reads the movement date of the
        // program's session; the branch and user stay the fixture's.
        TSessao::get()->DefineDataMovimento(QDateTime(QDate(2026, 12, 10), QTime(0, 0)));
        Registro<ISessaoAtual>::registrar(&sessao);
    }
    void TearDown() override
    {
        regFechamento.reset();
        enc.reset();
        TSessao::destruirInstancia();
        Registro<ISessaoAtual>::registrar(&sessao);
        LancamentoTeste::TearDown();
    }
    // The counter screen made in the include option, customer Cliente
    // ("" walk-in), the rows (product, quantity[, price]) typed and F12
    // pressed: the closing received the sale and is shown.
    void venda(const QList<QStringList>& Linhas, const QString& Cliente = QStringLiteral("00000001"))
    {
        cria();
        enc = std::make_unique<TMotorPDVEnc>(visaoEnc, *motor);
        regFechamento.emplace(enc.get());
        if (!Cliente.isEmpty())
            visao.textos[QStringLiteral("CodCliente")] = Cliente;
        for (int i = 0; i < Linhas.size(); ++i)
            ASSERT_TRUE(digita(i + 1, Linhas[i][0], Linhas[i][1], Linhas[i].value(2)))
                << dialogos.textos().join(u'|').toStdString();
        ASSERT_TRUE(motor->bbOKPedidoCClick()) << dialogos.textos().join(u'|').toStdString();
    }
    // Cash typed in the cash box and confirmed with Enter.
    void dinheiro(double Valor)
    {
        enc->DefinirValor(QStringLiteral("Entrada"), Valor);
        enc->FormKeyDown(13);
        // The form moves the focus on before the box sees its Enter.
        enc->EntradaExit();
        enc->EntradaKeyDown(13);
        enc->FormKeyUp();
    }
};
