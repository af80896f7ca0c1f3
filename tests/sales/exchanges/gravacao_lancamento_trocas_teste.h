#pragma once

// The exchange entry form's save and its stored exchanges on a real
// database: customer 00000001 (ANA), product 000010 (CAMISA), the manager
// release, the generic message and the seller prompt answering as told.
#include "access/sessao/sessao.h"
#include "core/funcoes/relogio.h"
#include "core/sessao/valores_login.h"
#include "core/interface/liberacoes/liberacao_gerente.h"
#include "lancamento_trocas_teste.h"
#include "model/pedidos/parceiros/clientes/cliente_bo.h"
#include "model/pedidos/trocas/troca_bo.h"
#include "sales/dialogs/pede_vendedor.h"
#include "sales/exchanges/dialogos_trocas.h"
#include "support/conexao_parametros.h"

#include <QList>
#include <QStringList>

// Gives a user name only when it grants the release; the recorded flags show whether just a
// manager was acceptable.
class LiberacaoTrocasFalsa : public ILiberacaoGerente {
public:
    TResultadoLiberacaoGerente Solicita(bool SomenteGerente, QWidget*) override
    {
        pedidos << SomenteGerente;
        return {liberar, liberar ? usuario : QString()};
    }
    bool liberar = true;
    QString usuario = QStringLiteral("GERENTE");
    QList<bool> pedidos;

private:
    // The last member, so it is registered once the fields it relies on exist and removed before
    // they go.
    Registro<ILiberacaoGerente>::Substituicao registro_{this};
};

class GravacaoTrocasTeste : public LancamentoTrocasTeste {
protected:
    ConexaoDosParametros conexaoParametros;
    LiberacaoTrocasFalsa liberacao;
    // The generic message: the texts asked, answered in order (4 when none
    // is left).
    QStringList perguntasGenericas;
    QList<QStringList> botoesGenericos;
    QList<int> respostasGenericas;
    // Returns the index of the button pressed and uses the answer up, so a test with two questions
    // queues two. It captures this, hence its place after the lists it fills.
    Registro<TMensagemGenericaTrocas>::Substituicao generica_{
        [this](const QString& Mensagem, const QStringList& Botoes) {
            perguntasGenericas << Mensagem;
            botoesGenericos << Botoes;
            return respostasGenericas.isEmpty() ? 4 : respostasGenericas.takeFirst();
        }};
    QStringList vendedoresPropostos;
    // Confirms at once with the seller proposed, so the save does not wait for input.
    Registro<TDialogoPedeVendedor>::Substituicao vendedor_{
        [this](bool& Confirmado, const QString& Inicial, QString& Codigo) {
            vendedoresPropostos << Inicial;
            Confirmado = true;
            Codigo = Inicial;
        }};

    void SetUp() override
    {
        LancamentoTrocasTeste::SetUp();
        // The same day as DataMovimento below, so the clock and the movement date agree.
        relogio::fixar(QDateTime(QDate(2026, 5, 4), QTime(15, 0)));
        // Branch and user are held both in the session object and in ValoresLogin; setting one
        // alone would leave them at odds.
        TSessao::getInstancia()->DefineFilial(QStringLiteral("01"));
        TSessao::getInstancia()->DefineUsuario(QStringLiteral("ADMIN"));
        ValoresLogin().UsuarioLogado = QStringLiteral("ADMIN");
        ValoresLogin().FilialLogada = QStringLiteral("01");
        ValoresLogin().DataMovimento = QStringLiteral("04/05/2026");
        executar("INSERT INTO CLIENTE (CODCLIENTE, NOME) VALUES ('00000001', 'ANA')");
        executar("INSERT INTO PRODUTO (CODPROD, DESCRICAO, TIPOPROD, GRADE) VALUES ('000010', 'CAMISA', 'R', 0)");
    }
    void TearDown() override
    {
        TTrocaBO::destruirInstancia();
        TClienteBO::destruirInstancia();
        TSessao::destruirInstancia();
        ValoresLogin() = TValoresLogin();
        relogio::fixar({});
        LancamentoTrocasTeste::TearDown();
    }

    // The engine with the settings read and the lines' data set open.
    TMotorLancamentoTrocas& prepara(const QString& Modo = modoTroca::Inclusao)
    {
        // Comes first, as the rest works on the engine it makes. The settings are read right
        // after, so a later change to PARAMTROCAS needs another read.
        cria();
        ctx().RelerParamTrocas();
        ctx().FOperacao = Modo;
        ctx().FUsuario = QStringLiteral("ADMIN");
        // linha appends without creating the data set, so it has to be open by then.
        ctx().cdsTrocas.CreateDataSet();
        ctx().cdsCabec.CreateDataSet();
        ctx().cdsComplementos.CreateDataSet();
        return *motor;
    }
    // A line of product 000010; Documento empty makes it a line without an
    // origin document.
    void linha(const QString& Documento, double Valor = 30, const QString& Tipo = QStringLiteral("55"),
               const QString& Unidade = QStringLiteral("UN"))
    {
        TClientDataSet& t = ctx().cdsTrocas;
        t.Append();
        const auto campo = [&](const char* Nome, const QVariant& V) { t.FieldByName(QLatin1String(Nome)).SetValue(V); };
        campo("Codprod", "000010");
        campo("Codgrade", "0000");
        campo("Descricao", "CAMISA");
        campo("Unidade", Unidade);
        // Without a document the type, number, branch and customer all stay empty and
        // ComDoctoOrigem is N, so no half-filled origin arises.
        campo("Tipodoctoorig", Documento.isEmpty() ? QString() : Tipo);
        campo("Tipopedido", Documento.isEmpty() ? QString() : Tipo);
        campo("Documentoorig", Documento);
        campo("Codpedido", Documento);
        campo("Codemporig", Documento.isEmpty() ? QString() : QStringLiteral("01"));
        campo("Cliente", Documento.isEmpty() ? QString() : QStringLiteral("00000001 - ANA"));
        campo("ComDoctoOrigem", Documento.isEmpty() ? "N" : "S");
        // A quantity of 1 lets Valor and PrecoUnit be the same amount.
        campo("Qtdetroca", 1);
        campo("Valor", Valor);
        campo("QtdeOriginal", 2);
        campo("PrecoUnit", Valor);
        campo("Motivo", 1);
        campo("IdComp", t.RecordCount() + 1);
        // Neither serials nor lots, so the line needs no row in cdsComplementos.
        campo("ControlaSerie", "N");
        campo("ControlaLote", "N");
        campo("Iditemdocorigem", 1);
        t.Post();
    }
    // Has to run before prepara to take effect. The update has no WHERE, so it sets every row of
    // the table.
    void parametros(int G, int B)
    {
        executar(QStringLiteral("UPDATE PARAMTROCAS SET GERACREDITOFINALTROCA = %1, ABATERFINANCEIRO = %2")
                     .arg(G)
                     .arg(B));
    }
    // The table name is joined into the SQL as it stands, so it has to be a fixed name.
    int linhas(const QString& Tabela) const
    {
        return valor(QStringLiteral("SELECT COUNT(*) FROM ") + Tabela).toInt();
    }
};
