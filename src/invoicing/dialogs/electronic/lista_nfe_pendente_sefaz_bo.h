#pragma once

#include <QDateTime>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

class TSQLConnection;

// One NF-e of the logged branch of the last 30 days that the authority has
// not authorised.
struct TNotaPendenteSefaz {
    QString NumNF;
    QString Serie;
    QDateTime DtEmissao;
    QString Cliente;  // code - name
    double TotalNF = 0;
    QString Status;      // COMPLNFE.STATUS
    QString NomeStatus;  // as the list shows it
};

// The situation of the pending NF-e asked of the authority by access key
// (through the registered IComunicacaoNFe) and brought into COMPLNFE:
// authorised, rejected, cancelled; the NF-e replaced by an SVC invoice and
// not reversed go to billing cancellation (through the registered
// TFabricaCancelaFatur). Messages through TMessageUtil.
class TListaNfePendenteSefazBO {
public:
    explicit TListaNfePendenteSefazBO(TSQLConnection* Conexao) : conexao_(Conexao) {}

    // The list of the movement date's last 30 days, by number.
    QList<TNotaPendenteSefaz> CarregaNotas();
    // Asks for every invoice whose number is marked (two series of one
    // number share the mark): the result lines, one per invoice asked.
    QStringList ConsultaNotas(const QList<TNotaPendenteSefaz>& Notas, const QSet<QString>& Marcadas);
    // Then the invoices of the whole list replaced by an SVC invoice and not
    // reversed go to billing cancellation: an authorised one is cancelled
    // at the authority, a rejected or replaced one has its number voided.
    void CancelaSubstituidas(const QList<TNotaPendenteSefaz>& Notas);

    // Asks for one invoice and stores the answer; false when no answer came.
    bool ConsultaNota(const TNotaPendenteSefaz& Nota);
    // The invoice was replaced by an SVC invoice and (Verificar) has no
    // reversal.
    bool NotaSubstituidaSemEstorno(const QString& CodEmpresa, const QString& NumNF, bool Verificar,
                                   const QString& Serie);
    // The stored answer of that key says cancelled (101 or 155).
    bool NotaCancelada(const QString& Chave);
    bool CancelamentoGravado(const QString& NumNF, const QString& Serie, const QString& CodEmpresa);
    // Stores the cancellation event of the key found in the NF-e folder.
    void GravaCancelamento(const QString& NumNF, const QString& Serie, const QString& Chave,
                           const QString& CodEmpresa);
    // The event document of the key among the folder's "CancAssinada*.xml"
    // files, without its XML declaration; empty when none.
    static QString LocalizaXMLCancelamento(const QString& Chave, const QString& Diretorio);
    // The text between the two tags; empty when either is missing.
    static QString ExtraiTag(const QString& Texto, const QString& Abre, const QString& Fecha);

    const QStringList& Resultado() const { return resultado_; }

private:
    QString diretorio();
    void linha(const QString& NumNF, const QString& Texto);
    void cancelaSubstituida(const TNotaPendenteSefaz& Nota);

    TSQLConnection* conexao_;
    QString diretorio_;
    bool diretorioLido_ = false;
    QStringList resultado_;
};
