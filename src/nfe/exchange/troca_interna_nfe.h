#pragma once

// The working values the NF-e exchange routines share within one stage
// (main thread only, one send at a time), and the file helpers they use.

#include <QByteArray>
#include <QString>

class TSQLConnection;
class TSQLQuery;

namespace trocaNFe {

struct TValoresTroca {
    QString DiretorioXML;
    QString VersaoLayout;
    QString VersaoApl;
    QString TipoAmbiente;
    QString UFWS;
    QString VersaoCabecXML;
    QString VersaoDadosCabecXML;
    QString VersaoEnviLoteXML;
    QString VersaoProcLoteXML;
    QString PortalFiscal;
    QString Contingencia;
    QString Log;
    QString A3 = QStringLiteral("N");
    bool Sincrono = false;
    QString URL;
    // The text of the last lot result read.
    QString UltimoRetornoLote;
    bool ForcarSVC = false;
    // The SVC authoriser of the logged branch ("VA" or "VR") while sending through SVC.
    QString UFSVC;
};

TValoresTroca& valores();
// A file of the branch's NF-e folder.
QString pastaXml(const QString& Arquivo);
// The file's lines joined without separators; Ok false when unreadable.
QString lerTexto(const QString& Arquivo, bool* Ok = nullptr);
bool gravarTexto(const QString& Arquivo, const QByteArray& Texto);
// The series padded with zeros to two digits.
QString serie2(const QString& Serie);

// The note's COMPLNFE row by branch, number and series, the series as
// stored either padded to two digits or not: the condition, and its values
// bound on the query.
extern const QString kChaveComplNFe;
void chaveComplNFe(TSQLQuery& Q, const QString& CodEmpresa, const QString& NumNF, const QString& Serie);
// One column of the note's COMPLNFE row as text; empty when there is none.
QString colunaComplNFe(TSQLConnection* Conexao, const QString& CodEmpresa, const QString& NumNF, const QString& Serie,
                       const QString& Coluna);

}  // namespace trocaNFe
