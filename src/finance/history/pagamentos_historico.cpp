/*
 * Declares and fills the in-memory lists of deposits and of cash movements, and sets how the
 * fields of a list are shown. PCriaDepositos or PCriaDinheiro has to run before the matching load,
 * since a load reopens the list with the fields it already has and appends values in their
 * declared order. Display goes through OnGetText handlers, which make the text on demand and leave
 * the stored value alone. Both loads pass their filling step to recarregar, which holds the grids
 * and wraps errors.
 */
#include "finance/history/pagamentos_historico.h"

#include "core/db/sql_direto.h"
#include "core/funcoes/excecao.h"
#include "core/interface/pesquisa/client_data_set.h"
#include "core/texto/formato_br.h"
#include "core/texto/rotinas_numero.h"
#include "finance/history/consultas_historico_depositos.h"
#include "finance/history/consultas_historico_dinheiro.h"

#include <QDateTime>
#include <QLocale>

using namespace Qt::Literals::StringLiterals;

namespace {

// Empties the list with its grids held, fills it and lets the grids read
// it again, whatever happens; a failure comes back with the page's prefix.
template <typename Preencher>
void recarregar(TClientDataSet& Lista, const QString& Prefixo, Preencher preencher)
{
    // Each DisableControls needs its EnableControls, so the call stands both in the catch, before
    // the new exception leaves, and on the normal path.
    Lista.DisableControls();
    try {
        Lista.Close();
        Lista.CreateDataSet();
        preencher();
    } catch (const std::exception& e) {
        // Rows appended before the failure stay in the list, and the cursor is not moved to the
        // first one on this path.
        Lista.EnableControls();
        throw Exception(Prefixo + MensagemDe(e));
    }
    Lista.EnableControls();
    Lista.First();
}

QDate dataDe(const QVariant& Valor)
{
    // A date-time is reduced to its calendar day; anything else goes through QVariant's own
    // conversion, which gives an invalid date when it finds none.
    if (Valor.metaType().id() == QMetaType::QDateTime)
        return Valor.toDateTime().date();
    return Valor.toDate();
}

void mostrarData(TCampoMemoria& Campo)
{
    Campo.OnGetText = [](TCampoMemoria& C, QString& Texto, bool) {
        Texto = C.IsNull() ? QString() : formatoBR::data(dataDe(C.Value()));
    };
}

void mostrarValor(TCampoMemoria& Campo)
{
    Campo.OnGetText = [](TCampoMemoria& C, QString& Texto, bool) {
        Texto = C.IsNull() ? QString() : TextoValorPagamento(C.AsFloat());
    };
}

}  // namespace

QString TextoValorPagamento(double Valor)
{
    return formatarMascara(u"###,###,###,##0.00"_s, Valor);
}

void PFormataCamposHistorico(TClientDataSet& Lista)
{
    for (int i = 0; i < Lista.FieldCount(); ++i) {
        TCampoMemoria& campo = Lista.Fields(i);
        // The handler of each date and number field is replaced here, which is why a mask set
        // earlier by PMascaraCampoHistorico would be lost. Fields of other types keep what they
        // have.
        if (campo.DataType == db::TipoCampo::DataHora || campo.DataType == db::TipoCampo::Data)
            campo.OnGetText = [](TCampoMemoria& Campo, QString& Texto, bool) {
                Texto = Campo.IsNull() ? QString() : formatoBR::data(dataDe(Campo.Value()));
            };
        else if (campo.DataType == db::TipoCampo::Numerico)
            campo.OnGetText = [](TCampoMemoria& Campo, QString& Texto, bool) {
                // Uses the fewest digits that still read back as the same number, so 12.50 shows
                // one decimal and 3 shows none.
                Texto = Campo.IsNull() ? QString()
                                       : formatoBR::locale().toString(Campo.AsFloat(), 'f',
                                                                      QLocale::FloatingPointShortest);
            };
    }
}

void PMascaraCampoHistorico(TClientDataSet& Lista, const QString& Campo, const QString& Mascara)
{
    // A name the list doesn't have is passed over without an error. The handler keeps its own copy
    // of Mascara, because it runs after this call has returned.
    if (TCampoMemoria* campo = Lista.FindField(Campo))
        campo->OnGetText = [Mascara](TCampoMemoria& C, QString& Texto, bool) {
            Texto = C.IsNull() ? QString() : formatarMascara(Mascara, C.AsFloat());
        };
}

void PCriaDepositos(TClientDataSet& Depositos)
{
    // Closing the list and clearing its fields first lets this run again on the same list without
    // declaring a field twice.
    Depositos.Close();
    Depositos.ClearFields();
    for (const QString& nome : {u"Empresa"_s, u"CodBanco"_s, u"CodAgen"_s, u"Conta"_s, u"Data"_s, u"NumDoc"_s,
                                u"Deposito"_s, u"TipoDoc"_s})
        Depositos.AddField(nome);
    // The handlers are attached by name, so the fields must already have been added.
    mostrarData(Depositos.FieldByName(u"Data"_s));
    mostrarValor(Depositos.FieldByName(u"Deposito"_s));
    Depositos.CreateDataSet();
}

void PCriaDinheiro(TClientDataSet& Dinheiro)
{
    Dinheiro.Close();
    Dinheiro.ClearFields();
    for (const QString& nome : {u"CodEmpresa"_s, u"TipoDoc"_s, u"NumDoc"_s, u"Data"_s, u"TotalVenda"_s,
                                u"VlrDinheiro"_s, u"VlrTroco"_s, u"Credito"_s})
        Dinheiro.AddField(nome);
    mostrarData(Dinheiro.FieldByName(u"Data"_s));
    // The four amounts share one format; the text fields get no handler.
    for (const QString& nome : {u"TotalVenda"_s, u"VlrDinheiro"_s, u"VlrTroco"_s, u"Credito"_s})
        mostrarValor(Dinheiro.FieldByName(nome));
    Dinheiro.CreateDataSet();
}

void PCarregaDepositos(TCustomConnection* Conexao, const QString& CodCliente, TClientDataSet& Depositos)
{
    recarregar(Depositos, u"Erro ao buscar movimentações de depósitos. Motivo: "_s, [&] {
        // The query runs inside the filling step, after the list has been emptied: if it fails,
        // the list stays empty and the error still gets the prefix.
        for (const QVariantHash& linha : TConsultasHistoricoDepositos(Conexao).Depositos(CodCliente)) {
            // An unreadable date is stored as a null value, so the date handler shows empty text
            // instead of formatting an invalid date.
            const QDate data = dataDe(linha.value(u"DATA"_s));
            Depositos.AppendRecord({db::TextoDaLinha(linha, u"EMPRESA"_s).trimmed(),
                                    db::TextoDaLinha(linha, u"CODBANCO"_s).trimmed(),
                                    db::TextoDaLinha(linha, u"CODAGEN"_s).trimmed(),
                                    db::TextoDaLinha(linha, u"CONTA"_s).trimmed(),
                                    data.isValid() ? QVariant(data) : QVariant(),
                                    db::TextoDaLinha(linha, u"NUMDOC"_s).trimmed(),
                                    db::RealDaLinha(linha, u"DEPOSITO"_s),
                                    db::TextoDaLinha(linha, u"TIPODOC"_s).trimmed()});
        }
    });
}

void PCarregaDinheiro(TCustomConnection* Conexao, const QString& CodCliente, TClientDataSet& Dinheiro)
{
    recarregar(Dinheiro, u"Erro ao buscar movimentações de dinheiro. Motivo: "_s, [&] {
        for (const QVariantHash& linha : TConsultasHistoricoDinheiro(Conexao).Movimentos(CodCliente)) {
            const QDate data = dataDe(linha.value(u"DATA"_s));
            // The eight values follow the field order of PCriaDinheiro; a field added or moved
            // there needs the same change here.
            Dinheiro.AppendRecord({db::TextoDaLinha(linha, u"CODEMPRESA"_s).trimmed(),
                                   db::TextoDaLinha(linha, u"TIPODOC"_s).trimmed(),
                                   db::TextoDaLinha(linha, u"NUMDOC"_s).trimmed(),
                                   data.isValid() ? QVariant(data) : QVariant(),
                                   db::RealDaLinha(linha, u"TOTALVENDA"_s),
                                   db::RealDaLinha(linha, u"VLRDINHEIRO"_s),
                                   db::RealDaLinha(linha, u"VLRTROCO"_s),
                                   db::RealDaLinha(linha, u"CREDITO"_s)});
        }
    });
}
