/*
 * Deducts chosen amounts from a supplier's open documents. CriaDataSet defines the columns,
 * CarregaFinanceiro fills one row per document, and the caller then sets VALORABATER on the rows
 * to deduct from. ValorMaiorQueSaldo belongs before AbateFinanceiro, because the comparison with
 * the balance is made only there. AbateFinanceiro turns each positive amount into a discount on
 * the document and a movement row, in one transaction. These methods share the data set and move
 * its current row.
 */
#include "model/fiscal/devolucoes/abate_financeiro_devolucao.h"

#include "access/usuarios/cadusua.h"
#include "access/sessao/sessao.h"
#include "core/conexao/transacoes.h"
#include "core/funcoes/relogio.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "model/fiscal/devolucoes/consultas_abate_financeiro.h"
#include "core/interface/pesquisa/client_data_set.h"
#include "core/texto/arredondamento.h"
#include "model/estoque/movimento/procedures_bd.h"
#include "model/pagamentos/titulos/docupag.h"
#include "model/pagamentos/titulos/docupag_dao.h"
#include "model/pagamentos/titulos/movipag.h"
#include "model/pagamentos/titulos/movipag_dao.h"
#include "model/pedidos/parceiros/fornecedores/fornecedor.h"
#include "model/pedidos/parceiros/fornecedores/fornecedor_dao.h"

#include <vector>

TAbateFinanceiroDevolucao::TAbateFinanceiroDevolucao(TSQLConnection* Conexao) : conexao_(Conexao) {}

std::unique_ptr<TClientDataSet> TAbateFinanceiroDevolucao::CriaDataSet()
{
    // Only the columns are defined here; the data set becomes usable when CarregaFinanceiro calls
    // CreateDataSet. The other methods find the columns by these names.
    auto dados = std::make_unique<TClientDataSet>();
    for (const char* campo : {"CODEMPRESA", "TIPODOCTO", "CODDOCTO", "CODFORNEC", "NUMORD", "DT_VENCIMENTO",
                              "SALDODOCTO", "VALORABATER"})
        dados->AddField(QString::fromLatin1(campo));
    return dados;
}

QString TAbateFinanceiroDevolucao::RetornaCodFornecedor(const QString& CodCliente)
{
    auto fornecedor = TFornecedorDaoImpl(conexao_).RetornaFornecedorCondicao(
        TCondicaoSQL(QStringLiteral("CODCLIENTE = :CODCLIENTE"), {{QStringLiteral("CODCLIENTE"), CodCliente}}));
    // An empty code means that no supplier is linked to the client, so callers must test for it
    // before loading documents.
    return fornecedor ? fornecedor->GetCodfornec() : QString();
}

void TAbateFinanceiroDevolucao::CarregaFinanceiro(TClientDataSet& Dados, const QString& CodEmpresa,
                                                  const QString& CodFornec)
{
    // The data set is created anew on each load, so rows and amounts of a supplier loaded before
    // do not mix with the new ones.
    Dados.Close();
    Dados.CreateDataSet();
    TSQLQuery q(conexao_);
    TConsultasAbateFinanceiro::AbreTitulosNotasEntrada(q, CodEmpresa, CodFornec);
    for (; !q.Eof(); q.Next()) {
        Dados.Append();
        for (const char* campo : {"CODEMPRESA", "TIPODOCTO", "CODDOCTO", "CODFORNEC", "NUMORD"})
            Dados.FieldByName(QString::fromLatin1(campo))
                .SetValue(q.FieldByName(QString::fromLatin1(campo)).AsString());
        Dados.FieldByName(QStringLiteral("DT_VENCIMENTO")).SetValue(q.FieldByName(QStringLiteral("DT_VENCIMENTO")).AsDateTime());
        Dados.FieldByName(QStringLiteral("SALDODOCTO")).SetValue(q.FieldByName(QStringLiteral("SALDODOCTO")).AsFloat());
        // Starts at zero because TotalAbater and AbateFinanceiro pass over such rows: a document
        // left without an amount stays untouched.
        Dados.FieldByName(QStringLiteral("VALORABATER")).SetValue(0.0);
        Dados.Post();
    }
    q.Close();
    Dados.First();
}

double TAbateFinanceiroDevolucao::TotalAbater(TClientDataSet& Dados)
{
    // The loop runs the data set to its end, so the current row is remembered and restored
    // afterwards. A record number of zero or less means there is no row to return to.
    const int atual = Dados.RecNo();
    double total = 0;
    for (Dados.First(); !Dados.Eof(); Dados.Next()) {
        const double valor = Dados.FieldByName(QStringLiteral("VALORABATER")).AsFloat();
        // Same test as in AbateFinanceiro, so negative amounts do not lower the total: 100, -5, 0
        // and 20 add up to 120.
        if (valor > 0)
            total += valor;
    }
    if (atual > 0)
        Dados.SetRecNo(atual);
    return total;
}

bool TAbateFinanceiroDevolucao::ValorMaiorQueSaldo(TClientDataSet& Dados)
{
    bool maior = false;
    for (Dados.First(); !Dados.Eof(); Dados.Next()) {
        const double valor = Dados.FieldByName(QStringLiteral("VALORABATER")).AsFloat();
        // The margin of 0.001 absorbs the rounding of doubles. Against a balance of 100.00, an
        // amount of 100.0005 passes, while 100.01 counts as over. An amount over the balance is
        // not cut down to it but reset to zero, and the loop goes on so that one call corrects
        // every row.
        if (valor - Dados.FieldByName(QStringLiteral("SALDODOCTO")).AsFloat() > 0.001) {
            Dados.Edit();
            Dados.FieldByName(QStringLiteral("VALORABATER")).SetValue(0.0);
            Dados.Post();
            maior = true;
        }
    }
    // Unlike TotalAbater, this leaves the data set on its first row, not on the one that was
    // current.
    Dados.First();
    return maior;
}

bool TAbateFinanceiroDevolucao::AbateFinanceiro(TClientDataSet& Dados, const QString& Referencia)
{
    TDocupagDao docupags(conexao_);
    // Changes are gathered in these vectors and written only after the whole data set has been
    // read. The vector owns the documents, so it must outlive the list of plain pointers passed to
    // AtualizarLista.
    std::vector<std::unique_ptr<TDocupag>> documentos;
    std::vector<std::unique_ptr<TMovipag>> movimentos;
    const QDateTime movimento = TSessao::getInstancia()->RetornaDataMovimento();
    TCadusua* usuario = TSessao::getInstancia()->RetornaUsuario();
    // Day, month and year of the movement date, then the hour and minute of
    // the moment written.
    const QString datahora =
        movimento.date().toString(QStringLiteral("ddMMyy")) + relogio::agora().time().toString(QStringLiteral("HHmm"));

    // Begun before the first document is read, so reading a discount and writing it back share one
    // transaction. Every way out below has to confirm or cancel it.
    PIniciaTransacao(conexao_, 1);
    try {
        for (Dados.First(); !Dados.Eof(); Dados.Next()) {
            const double valor = Dados.FieldByName(QStringLiteral("VALORABATER")).AsFloat();
            if (valor <= 0)
                continue;
            const QString empresa = Dados.FieldByName(QStringLiteral("CODEMPRESA")).AsString();
            const QString tipo = Dados.FieldByName(QStringLiteral("TIPODOCTO")).AsString();
            const QString documento = Dados.FieldByName(QStringLiteral("CODDOCTO")).AsString();
            const QString fornecedor = Dados.FieldByName(QStringLiteral("CODFORNEC")).AsString();
            auto docupag = docupags.Retornar(empresa, tipo, documento, fornecedor);
            // A row whose document is not found adds neither a document nor a movement, so both
            // vectors keep the same length.
            if (!docupag)
                continue;
            // Added to the discount already there, so earlier deductions are kept.
            docupag->SetValordesc(docupag->GetValordesc() + valor);
            // Interest and penalty are taken out of the amount paid, since they do not reduce the
            // document itself. For a document of 1000 with 715 paid, 15 of it interest, pago is
            // 700. A discount of 300 leaves 700 due, nothing remains and the status is 2; a
            // discount of 200 leaves 800 due and the status is 3. Both sides are rounded alike so
            // that stray decimals do not decide.
            const double pago = FArredondaFormato(4, docupag->GetValorpago() - docupag->GetJurosmulta());
            const double liquido = FArredondaFormato(4, docupag->GetValordocto() - docupag->GetValordesc());
            docupag->SetSituacao(liquido > pago ? QStringLiteral("3") : QStringLiteral("2"));
            documentos.push_back(std::move(docupag));

            auto m = std::make_unique<TMovipag>();
            m->SetCodempresa(empresa);
            m->SetTipodocto(tipo);
            m->SetCoddocto(documento);
            m->SetCodfornec(fornecedor);
            // Padded with zeros to 12 characters: 4567 becomes 000000004567. A longer number would
            // be kept whole, not cut.
            m->SetNumord(QString::number(TProceduresBD::getInstancia()->GerarNumOrd()).rightJustified(12, u'0'));
            m->SetTipomov(QStringLiteral("9"));
            m->SetDt_movimento(movimento);
            m->SetDt_vencimento(Dados.FieldByName(QStringLiteral("DT_VENCIMENTO")).Value().toDateTime());
            m->SetValormov(valor);
            m->SetNumdocpgto(Referencia);
            m->SetSist_manu(QStringLiteral("S"));
            m->SetUsuario(usuario ? usuario->GetUsuario() : QString());
            m->SetCodformapgto(QStringLiteral("01"));
            m->SetEstornado(QStringLiteral("N"));
            m->SetDatahora(datahora);
            movimentos.push_back(std::move(m));
        }
        bool feito = false;
        // With nothing to deduct, feito stays false: the transaction is cancelled and the caller
        // gets the same answer as for a failed write.
        if (!documentos.empty() && !movimentos.empty()) {
            // Built with false so that the list does not own its items; documentos frees them.
            TListaDe<TDocupag> atualizar(false);
            for (const auto& d : documentos)
                atualizar.Adicionar(d.get());
            TColMovipag inserir;
            for (const auto& m : movimentos)
                inserir.Adicionar(m.get());
            // Documents go first; if their update fails, the movements are not attempted. Failure
            // of either cancels both, so a discount is not kept without its movement.
            feito = docupags.AtualizarLista(atualizar) && TMovipagDao(conexao_).InserirLista(inserir);
        }
        if (feito)
            PConfirmaTransacao(conexao_, 1);
        else
            PCancelaTransacao(conexao_, 1);
        return feito;
    } catch (...) {
        // Ends the transaction before passing the same exception on, so the caller does not
        // inherit it open.
        PCancelaTransacao(conexao_, 1);
        throw;
    }
}
