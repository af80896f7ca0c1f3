#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <functional>

class IComunicacaoNFe;
class TSQLConnection;

// One NF-e of the logged branch issued in EPEC contingency and still waiting
// to be transmitted (COMPLNFE status "T").
struct TNotaContingencia {
    QString CodEmpresa;
    QString NumNF;
    QString Serie;
    QString ChaveAcesso;
    QDateTime DtEmissao;
    bool Marcada = false;
    // "Pendente" until a pass processed it: then "Transmitida" when the
    // authority accepted it, "Falhou" when not (it stays waiting in COMPLNFE
    // and is listed again next time).
    QString Status = QStringLiteral("Pendente");
    bool Pendente() const { return Status == QLatin1String("Pendente"); }
};

// The transmission of the contingency NF-e: each invoice is rebuilt with
// emission type "4", its stored signed document re-signed, sent alone in a
// lot, and on acceptance marked "G", its distribution file written and the
// NF-e e-mailed to the customer. The exchange with the authority goes
// through the registered IComunicacaoNFe. Messages through TMessageUtil.
class TContingenciaNFeBO {
public:
    // The progress of one transmission: 1 settings written, 2 lot saved,
    // 3 answer received, 4 status written, 5 e-mail step done, 0 idle.
    using TProgresso = std::function<void(int Passo)>;

    explicit TContingenciaNFeBO(TSQLConnection* Conexao, TProgresso Progresso = {});

    // The waiting invoices of the logged branch, by number.
    QList<TNotaContingencia> CarregaNotas();
    // One pass over the list: every pending invoice, or only the marked
    // ones. False when the authority's service cannot be used (nothing is
    // touched then) or the list is empty. A step that raises ends the pass;
    // the invoice it was on keeps its outcome when one was known.
    bool TransmiteNotas(QList<TNotaContingencia>& Notas, bool SoMarcadas);
    // The transmission of one invoice; its Status tells the outcome.
    void TransmiteNota(TNotaContingencia& Nota);
    // The stored signed document with its signature taken out, re-signed
    // and stored again; empty when it failed (the reason shown).
    QString ReassinaXML(const TNotaContingencia& Nota, const QString& Assinado);

    // The unsigned and re-signed work files of that invoice.
    QString ArquivoXml(const QString& NumNF) const;
    QString ArquivoAssinado(const QString& NumNF) const;

private:
    void progresso(int Passo);
    IComunicacaoNFe& comunicacao();
    // PARANFE.CONTINGENCIA of the logged branch back to "N".
    bool gravaContingenciaDesligada();

    TSQLConnection* conexao_;
    TProgresso progresso_;
    QString diretorio_;
};
