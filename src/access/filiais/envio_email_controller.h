#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <memory>

class TSQLConnection;
class TJSONColNota;

// The settings of one run of the periodic XML mailer for a branch.
struct TConfgEnvioEmail {
    bool Ativo = false;
    QString CodEmpresas;  // the branch codes that take part, as one text
    int IntervaloDias = 0;
    int TipoEnvio = 0;  // 0 monthly, 1 every IntervaloDias days
    bool EnviaNFe = false;
    bool EnviaNFCe = false;
    bool EnviaNFSe = false;
    QString Destinatarios;  // addresses separated by ";"
    QDate DataUltimoDisparo;  // the zero date when the branch never ran
    QString DataInicial;  // "dd/mm/yyyy"; "30/12/1899" when nothing is due
    QString DataFinal;
    QString CodEmpresa;
    QString Usuario;
};

// The periodic XML mailer of one branch: downloads from the maker's invoice
// store the XML files of the NF-e, NFC-e and NFS-e issued in the period that
// is due, zips them per kind and mails the zip to the addresses of PARANF,
// then records the run in FILIAIS. It shows nothing: every failure goes to
// the shared log and makes the run answer false, so the date of the last
// complete run does not move and the same period is tried again later.
//
// FILIAIS.ENVXML_EMPROCESSAMENTO keeps two workstations from running it for
// one branch at once: it is "S" while a run works and "N" after it, failures
// included.
class TEnvioEmailController {
public:
    static const char* NomeClasse() { return "TEnvioEmailController"; }

    // Conexao is not owned and must stay open while the controller works.
    TEnvioEmailController(TSQLConnection* Conexao, const QString& Usuario, const QString& CodEmpresa);

    // The one run for the branch; true when every enabled kind was mailed.
    bool Executar();

    // The settings of the branch (PARANF and FILIAIS) and the period due.
    TConfgEnvioEmail CarregarConfiguracao();
    // The period due on Hoje: sets DataInicial and DataFinal of Config.
    static void CalcularPeriodo(TConfgEnvioEmail& Config, const QDate& Hoje);
    // One e-mail through a new sender (the default account when Padrao).
    bool EnviarEmail(const QString& Destinatario, const QString& Assunto, bool Padrao, const QStringList& Anexos,
                     const QString& Corpo);

    // The work folder: "tmp_xml_" + the branch code in the program folder.
    const QString& PastaTrabalho() const { return pasta_; }

private:
    bool ValidarEnvio(const TConfgEnvioEmail& Config);
    bool ProcessarTipo(const TConfgEnvioEmail& Config, const QString& Tipo);
    std::unique_ptr<TJSONColNota> BaixarXMLs(const TConfgEnvioEmail& Config, const QString& Tipo);
    bool Compactar(const QString& ArquivoZip);
    bool EnviarParaDestinatarios(const TConfgEnvioEmail& Config, const QString& Tipo, const QString& ArquivoZip);
    bool AtualizarEmProcessamento(const QString& Valor);
    bool RegistrarDisparo();
    QString LerEmProcessamento();
    void LimparPastaTrabalho();

    TSQLConnection* conexao_;
    QString codEmpresa_;
    QString usuario_;
    QString pasta_;
    QString ambiente_;
    QString cnpj_;
};

// Runs the mailer for a branch in the background, on a connection of its
// own, and returns at once.
class TThreadEnvioXML {
public:
    static void Iniciar(const QString& CodEmpresa, const QString& Usuario);
};
