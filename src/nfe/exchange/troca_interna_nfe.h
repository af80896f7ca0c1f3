#pragma once

// The working values the NF-e exchange routines share within one stage
// (main thread only, one send at a time), and the file helpers they use.

#include <QByteArray>
#include <QString>

class TSQLConnection;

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

}  // namespace trocaNFe
