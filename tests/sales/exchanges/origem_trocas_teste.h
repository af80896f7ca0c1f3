/*
 * Sets up exchanges that start from sold documents, with scripted answers in place of the detail
 * dialogs. SetUp fixes the clock, the session, the customer and the products, builds the engine
 * through the inherited cria and fills the search period. A test then writes rows with pedido,
 * item and entrega, searches with localiza, moves to a row with escolhe and reads the outcome
 * through documentos, campo or linhas. Rows must be written before localiza, which is what makes
 * the engine look for documents. Answers for the dialogs are set on detalhe before the step that
 * opens them.
 */
#pragma once

#include "access/sessao/sessao.h"
#include "core/funcoes/registro.h"
#include "core/funcoes/relogio.h"
#include "core/interface/pesquisa/client_data_set.h"
#include "lancamento_trocas_teste.h"
#include "model/pedidos/trocas/troca_bo.h"
#include "model/pedidos/trocas/troca_item_complemento_lote.h"
#include "model/pedidos/trocas/troca_item_complemento_serie.h"
#include "sales/exchanges/dialogos_trocas.h"
#include "sales/exchanges/itens_origem_trocas.h"
#include "sales/exchanges/pesquisa_origem_trocas.h"

#include <QDate>
#include <QStringList>
#include <optional>

// The exchange detail dialogs as plain answers: Detalhar keeps the proposal
// unless Quantidade/Credito are set (0 cancels), InformarMotivo answers
// Motivo, DetalharComplementos gives back the serials or lots set.
class DetalheTrocaFalso : public IDetalheTroca {
public:
    void Detalhar(TDetalhe& D, const QString& TipoPedido, double QtdeDisponivel, double ValorUnitario,
                  const QString& CodProd) override
    {
        chamadas << QStringLiteral("Detalhar %1 %2 %3").arg(CodProd).arg(QtdeDisponivel).arg(ValorUnitario);
        (void)TipoPedido;
        responde(D);
    }
    TComplementos DetalharComplementos(TDetalhe& D, const TOrigemComplementos& O) override
    {
        chamadas << QStringLiteral("Complementos %1 %2").arg(O.CodProd).arg(O.QtdeDisponivel);
        // -1 says that no collection of earlier choices was handed over, while 0 says that an
        // empty one was.
        escolhidosAntes = O.Escolhidos ? O.Escolhidos->RecordCount() : -1;
        responde(D);
        TComplementos c;
        // One collection is built, according to ControlaSerie, and the other pointer stays null.
        // Lots set for a product controlled by serial number are therefore ignored, and the same
        // goes for serials the other way round.
        if (O.ControlaSerie) {
            c.Series = std::make_unique<TColTroca_item_complemento_serie>();
            for (const QString& s : series) {
                auto* serie = new TTroca_item_complemento_serie;
                serie->SetCodserie(s);
                c.Series->Add(serie);
            }
        } else {
            c.Lotes = std::make_unique<TColTroca_item_complemento_lote>();
            for (const auto& [codigo, qtde] : lotes) {
                auto* lote = new TTroca_item_complemento_lote;
                lote->SetCodlote(codigo);
                lote->SetQuantidade(qtde);
                c.Lotes->Add(lote);
            }
        }
        return c;
    }
    bool InformarMotivo(QString& CodMotivo, const QString& CodProd, double, double, QString& DescMotivo,
                        QString& Justificativa) override
    {
        chamadas << QStringLiteral("Motivo %1").arg(CodProd);
        // A refusal returns before the three texts are touched, so the caller keeps what it passed
        // in. The call is recorded even then.
        if (!confirmaMotivo)
            return false;
        // This reason differs from the "1" TAMANHO that responde writes, so a test can tell which
        // dialog a line got its reason from.
        CodMotivo = QStringLiteral("2");
        DescMotivo = QStringLiteral("DEFEITO");
        Justificativa = QStringLiteral("LOTE RUIM");
        return true;
    }

    // An empty optional leaves the proposed figure alone, whereas 0 is an answer of its own and is
    // written into the detail.
    std::optional<double> quantidade;
    std::optional<double> credito;
    QString usuarioLiberacao;
    bool confirmaMotivo = true;
    QStringList series;
    QList<QPair<QString, double>> lotes;
    QStringList chamadas;
    int escolhidosAntes = -1;

private:
    void responde(TDetalhe& D)
    {
        if (quantidade)
            D.Quantidade = *quantidade;
        if (credito)
            D.ValorCredito = *credito;
        // The reason and the releasing user are overwritten on each answer, even when quantity and
        // credit keep the proposal.
        D.CodMotivo = QStringLiteral("1");
        D.DescMotivo = QStringLiteral("TAMANHO");
        D.UsuarioLiberacao = usuarioLiberacao;
    }
};

// The engine on a database holding customer 00000001 ANA, products 000010
// CAMISA and 000020 CALCA, the sale operation 001 and the exchange date
// 10/05/2026 (today). Documents are written as billing leaves them.
class OrigemTrocasTeste : public LancamentoTrocasTeste {
protected:
    DetalheTrocaFalso detalhe;
    // Declared after detalhe, so the registration is undone before the object it points to is
    // destroyed.
    Registro<IDetalheTroca>::Substituicao registroDetalhe_{&detalhe};
    // The lambda asks for the connection when it is called. Members are initialised before SetUp
    // runs, so a connection taken here would be too early.
    Registro<TParametrosBO::TFonteConexao>::Substituicao fonteParametros_{
        [] { return TConexao::get()->GetConexao(); }};

    void SetUp() override
    {
        LancamentoTrocasTeste::SetUp();
        // The clock stands still at the exchange date used below, so results do not depend on the
        // day the tests run.
        relogio::fixar(QDateTime(QDate(2026, 5, 10), QTime(9, 30)));
        TSessao::getInstancia()->DefineFilial(QStringLiteral("01"));
        TSessao::getInstancia()->DefineUsuario(QStringLiteral("ADMIN"));
        executar(QStringLiteral("INSERT INTO CLIENTE (CODCLIENTE, NOME) VALUES ('00000001', 'ANA')"));
        produto("000010", "CAMISA");
        produto("000020", "CALCA");
        executar(QStringLiteral("INSERT INTO CDOPERC (CODOPER, DEVVENDA, DEVCMP, TPOPERACAO) VALUES ('001', 'N', 'N', "
                                "'2')"));
        cria();
        TParametrosBO::getInstancia(TConexao::get()->GetConexao());
        // The period is held twice, as dates in the context and as text on the screen. Change both
        // together, or a test that blanks the text boxes will see other dates than the ones it
        // started with.
        ctx().FDataInicial = QDate(2026, 5, 1);
        ctx().FDataFinal = QDate(2026, 5, 10);
        tela.textos[QStringLiteral("edtDtTroca")] = QStringLiteral("10/05/2026");
        tela.textos[QStringLiteral("edtDtIni")] = QStringLiteral("01/05/2026");
        tela.textos[QStringLiteral("edtDtFim")] = QStringLiteral("10/05/2026");
        tela.textos[QStringLiteral("edtIdTroca")] = QStringLiteral("2600000001");
    }
    void TearDown() override
    {
        // Objects shared between tests are dropped here so that the next test starts with its own.
        // The fixed clock is released last.
        TTrocaBO::destruirInstancia();
        LancamentoTrocasTeste::TearDown();
        TSessao::destruirInstancia();
        relogio::fixar({});
    }

    void produto(const char* Codigo, const char* Descricao, const char* Extra = "", const char* Valores = "")
    {
        // Extra and Valores are pasted straight after the last column and the last value, so each
        // needs its own leading comma and both must name the same number of columns.
        executar(QStringLiteral("INSERT INTO PRODUTO (CODPROD, DESCRICAO, TIPOPROD, GRADE, UNIDADESAIDA%1) VALUES "
                                "('%2', '%3', 'R', 0, 'UN'%4)")
                     .arg(QLatin1String(Extra), QLatin1String(Codigo), QLatin1String(Descricao),
                          QLatin1String(Valores)));
    }
    // A billed document of customer 00000001, seller 0001, operation 001.
    void pedido(const char* Tipo, const char* Codigo, const char* Data = "2026-05-05", const char* TipoImp = "",
                const char* CodImp = "", const char* Oper = "001")
    {
        // TipoImp and CodImp name the order this document was imported from: "55" and "00000777"
        // on document 51/00000900 tie that invoice to order 55/00000777. The total is 100 whatever
        // items are added later. The markers are filled by number, so %6 takes Oper although it
        // stands before %4.
        executar(QStringLiteral("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODVENDEDOR, "
                                "FATURADO, DATAPEDIDO, TOTALPEDIDO, CODOPER, CODEMPRESAIMPORTADO, TIPOPEDIDOIMPORTADO, "
                                "CODPEDIDOIMPORTADO) VALUES ('01', '%1', '%2', '00000001', '0001', 'S', '%3', 100, "
                                "'%6', '01', '%4', '%5')")
                     .arg(QLatin1String(Tipo), QLatin1String(Codigo), QLatin1String(Data), QLatin1String(TipoImp),
                          QLatin1String(CodImp), QLatin1String(Oper)));
    }
    // An item: Quantidade units for Total (the apportioned total Rateado,
    // when given, else Total).
    void item(const char* Tipo, const char* Codigo, const char* Prod, double Quantidade, double Total, int IdItem,
              int Sequencia = 1, std::optional<double> Rateado = std::nullopt)
    {
        // The unit price is derived, so Quantidade must not be 0. With 5 units, Total 50 and
        // Rateado 40, the row gets price 10, TOTALITEM 50 and TOTALRATEADO 40. IdItem is the
        // number that exchange lines and deliveries refer to.
        executar(QStringLiteral("INSERT INTO PEDIDOI (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODPROD, CODGRADE, "
                                "QUANTIDADE, PRECOUNIT, TOTALITEM, TOTALRATEADO, ID_ITEM, SEQUENCIA) VALUES ('01', "
                                "'%1', '%2', '00000001', '%3', '0000', %4, %5, %6, %7, %8, %9)")
                     .arg(QLatin1String(Tipo), QLatin1String(Codigo), QLatin1String(Prod))
                     .arg(Quantidade)
                     .arg(Total / Quantidade)
                     .arg(Total)
                     .arg(Rateado.value_or(Total))
                     .arg(IdItem)
                     .arg(Sequencia));
    }
    // A delivery of the document's item in that status.
    void entrega(const char* Tipo, const char* Codigo, const char* Prod, int IdItem, const char* Status)
    {
        // The counter runs on through all tests of the process. One number serves as key of the
        // header, key of the item and link between them, so each call writes a delivery with a
        // single item.
        static int numero = 0;
        ++numero;
        executar(QStringLiteral("INSERT INTO ENTREGAC (IDENTREGAC, CODEMPRESA, TIPO, DOCUMENTO) VALUES (%1, '01', '%2', "
                                "'%3')")
                     .arg(numero)
                     .arg(QLatin1String(Tipo), QLatin1String(Codigo)));
        executar(QStringLiteral("INSERT INTO ENTREGAI (IDENTREGAI, IDENTREGAC, CODEMPRESA, CODPROD, IDITEM, STATUS, "
                                "TIPOENTREGA) VALUES (%1, %1, '01', '%2', %3, '%4', 'E')")
                     .arg(numero)
                     .arg(QLatin1String(Prod))
                     .arg(IdItem)
                     .arg(QLatin1String(Status)));
    }

    // "Localizar &Documento(s)" for the document code (blank: the period).
    void localiza(const QString& Docto = {})
    {
        // The box is written even when blank, so a code left by an earlier search does not narrow
        // this one.
        tela.textos[QStringLiteral("edtDocto")] = Docto;
        motor->Pesquisa().btnLocalizarDoctosClick();
    }
    // The current document moved to the row of that code, its item to the
    // row of that product.
    void escolhe(const QString& Codpedido, const QString& Codprod = {})
    {
        // The document comes first because the item set follows the current document. A failed
        // assertion leaves only this helper: the test itself goes on, with the failure recorded.
        ASSERT_TRUE(ctx().cdsCabec.Locate(QStringLiteral("CODPEDIDO"), {Codpedido})) << Codpedido.toStdString();
        if (!Codprod.isEmpty()) {
            ASSERT_TRUE(ctx().cdsItens.Locate(QStringLiteral("Codprod"), {Codprod})) << Codprod.toStdString();
        }
    }
    QStringList documentos()
    {
        QStringList lista;
        TClientDataSet& cab = ctx().cdsCabec;
        // A closed set gives the same empty list as one without rows, so a test that must tell
        // them apart checks Active() itself.
        if (!cab.Active())
            return lista;
        for (int l = 0; l < cab.RecordCount(); ++l)
            lista << cab.ValorNaLinha(l, cab.FieldByName(QStringLiteral("TIPOPEDIDO")).Index()).toString() + "/"
                         + cab.ValorNaLinha(l, cab.FieldByName(QStringLiteral("CODPEDIDO")).Index()).toString();
        return lista;
    }
    QVariant campo(TClientDataSet& D, const char* Nome) { return D.FieldByName(QLatin1String(Nome)).Value(); }
    // The exchange lines as "product qty value".
    QStringList linhas()
    {
        QStringList lista;
        TClientDataSet& t = ctx().cdsTrocas;
        if (!t.Active())
            return lista;
        for (int l = 0; l < t.RecordCount(); ++l) {
            const auto v = [&](const char* C) { return t.ValorNaLinha(l, t.FieldByName(QLatin1String(C)).Index()); };
            // Numbers are written in their shortest form: 2 units worth 20.5 of product 000010
            // read "000010 2 20.5".
            lista << QStringLiteral("%1 %2 %3").arg(v("Codprod").toString()).arg(v("Qtdetroca").toDouble()).arg(
                         v("Valor").toDouble());
        }
        return lista;
    }
};
