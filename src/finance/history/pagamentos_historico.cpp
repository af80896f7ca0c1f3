#include "finance/history/pagamentos_historico.h"

#include "core/db/sql_direto.h"
#include "core/funcoes/excecao.h"
#include "core/interface/pesquisa/client_data_set.h"
#include "core/texto/formato_br.h"
#include "core/texto/rotinas_numero.h"
#include "finance/history/consultas_historico_depositos.h"
#include "finance/history/consultas_historico_dinheiro.h"

#include <QDateTime>

using namespace Qt::Literals::StringLiterals;

namespace {

// Empties the list with its grids held, fills it and lets the grids read
// it again, whatever happens; a failure comes back with the page's prefix.
template <typename Preencher>
void recarregar(TClientDataSet& Lista, const QString& Prefixo, Preencher preencher)
{
    Lista.DisableControls();
    try {
        Lista.Close();
        Lista.CreateDataSet();
        preencher();
    } catch (const std::exception& e) {
        Lista.EnableControls();
        throw Exception(Prefixo + MensagemDe(e));
    }
    Lista.EnableControls();
    Lista.First();
}

QDate dataDe(const QVariant& Valor)
{
    if (Valor.metaType().id() == QMetaType::QDateTime)
        return Valor.toDateTime().date();
    return Valor.toDate();
}

}  // namespace

QString TextoValorPagamento(double Valor)
{
    return formatarMascara(u"###,###,###,##0.00"_s, Valor);
}

void PCriaDepositos(TClientDataSet& Depositos)
{
    Depositos.Close();
    Depositos.ClearFields();
    for (const QString& nome : {u"Empresa"_s, u"CodBanco"_s, u"CodAgen"_s, u"Conta"_s, u"Data"_s, u"NumDoc"_s,
                                u"Deposito"_s, u"TipoDoc"_s})
        Depositos.AddField(nome);
    // The date keeps its value (the grid orders it as a date) and shows
    // the Brazilian way.
    Depositos.FieldByName(u"Data"_s).OnGetText = [](TCampoMemoria& Campo, QString& Texto, bool) {
        Texto = Campo.IsNull() ? QString() : formatoBR::data(Campo.Value().toDate());
    };
    Depositos.CreateDataSet();
}

void PCriaDinheiro(TClientDataSet& Dinheiro)
{
    Dinheiro.Close();
    Dinheiro.ClearFields();
    for (const QString& nome : {u"CodEmpresa"_s, u"TipoDoc"_s, u"NumDoc"_s, u"Data"_s, u"TotalVenda"_s,
                                u"VlrDinheiro"_s, u"VlrTroco"_s, u"Credito"_s})
        Dinheiro.AddField(nome);
    Dinheiro.CreateDataSet();
}

void PCarregaDepositos(TCustomConnection* Conexao, const QString& CodCliente, TClientDataSet& Depositos)
{
    recarregar(Depositos, u"Erro ao buscar movimentações de depósitos. Motivo: "_s, [&] {
        for (const QVariantHash& linha : TConsultasHistoricoDepositos(Conexao).Depositos(CodCliente)) {
            const QDate data = dataDe(linha.value(u"DATA"_s));
            Depositos.AppendRecord({db::TextoDaLinha(linha, u"EMPRESA"_s).trimmed(),
                                    db::TextoDaLinha(linha, u"CODBANCO"_s).trimmed(),
                                    db::TextoDaLinha(linha, u"CODAGEN"_s).trimmed(),
                                    db::TextoDaLinha(linha, u"CONTA"_s).trimmed(),
                                    data.isValid() ? QVariant(data) : QVariant(),
                                    db::TextoDaLinha(linha, u"NUMDOC"_s).trimmed(),
                                    TextoValorPagamento(db::RealDaLinha(linha, u"DEPOSITO"_s)),
                                    db::TextoDaLinha(linha, u"TIPODOC"_s).trimmed()});
        }
    });
}

void PCarregaDinheiro(TCustomConnection* Conexao, const QString& CodCliente, TClientDataSet& Dinheiro)
{
    recarregar(Dinheiro, u"Erro ao buscar movimentações de dinheiro. Motivo: "_s, [&] {
        for (const QVariantHash& linha : TConsultasHistoricoDinheiro(Conexao).Movimentos(CodCliente)) {
            const QDate data = dataDe(linha.value(u"DATA"_s));
            Dinheiro.AppendRecord({db::TextoDaLinha(linha, u"CODEMPRESA"_s).trimmed(),
                                   db::TextoDaLinha(linha, u"TIPODOC"_s).trimmed(),
                                   db::TextoDaLinha(linha, u"NUMDOC"_s).trimmed(),
                                   data.isValid() ? formatoBR::data(data) : QString(),
                                   TextoValorPagamento(db::RealDaLinha(linha, u"TOTALVENDA"_s)),
                                   TextoValorPagamento(db::RealDaLinha(linha, u"VLRDINHEIRO"_s)),
                                   TextoValorPagamento(db::RealDaLinha(linha, u"VLRTROCO"_s)),
                                   TextoValorPagamento(db::RealDaLinha(linha, u"CREDITO"_s))});
        }
    });
}
