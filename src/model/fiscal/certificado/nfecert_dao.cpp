/*
 * Reads and writes certificate rows by two routes: the model calls inherited from TDaoModelo, and
 * hand-written SQL for the NFS-e text. A caller of the second route first asks
 * TextoCertificadoNFSe whether the row exists, then hands that answer to
 * GravaTextoCertificadoNFSe. Errors of the model writes and of RetornaSerieCertificado go through
 * the pedidos failure helpers; the other methods let them pass as they come.
 */
#include "model/fiscal/certificado/nfecert_dao.h"

#include "core/db/field.h"
#include "core/db/sql_query.h"
#include "model/pedidos/falha_dao.h"

TNfecertDao::TNfecertDao(TCustomConnection* Conexao)
    : TDaoModelo(Conexao, QStringLiteral("NFECERT"), {QStringLiteral("CODEMPRESA"), QStringLiteral("SERIALHD")})
{
}

std::unique_ptr<TNfecert> TNfecertDao::Busca(const QString& Codempresa, const QString& SerialHD)
{
    return Primeiro(TCondicaoSQL(QStringLiteral("CODEMPRESA = :CODEMPRESA AND SERIALHD = :SERIALHD"),
                                 {{QStringLiteral("CODEMPRESA"), Codempresa}, {QStringLiteral("SERIALHD"), SerialHD}}));
}

std::unique_ptr<TNfecert> TNfecertDao::BuscaPorFilial(const QString& Codempresa)
{
    return Primeiro(TCondicaoSQL(QStringLiteral("CODEMPRESA = :CODEMPRESA"), {{QStringLiteral("CODEMPRESA"), Codempresa}}),
                    QStringLiteral("SERIALHD"));
}

// InserirModelo takes a non-const model, hence the cast. True is the one value returned, so
// callers learn of a failure through FalhaDeEscrita and not from the result.
bool TNfecertDao::Inserir(const TNfecert& Certificado)
{
    try {
        InserirModelo(const_cast<TNfecert*>(&Certificado));
    } catch (const std::exception& e) {
        pedidos::FalhaDeEscrita("inserir", "TNfecertDao", e);
    }
    return true;
}

bool TNfecertDao::Atualizar(const TNfecert& Certificado)
{
    try {
        AtualizarModelo(&Certificado);
    } catch (const std::exception& e) {
        pedidos::FalhaDeEscrita("atualizar", "TNfecertDao", e);
    }
    return true;
}

void TNfecertDao::RetornaSerieCertificado(const QString& Codempresa, const QString& SerialHD, QString& Serie)
{
    // Cleared before the search, so that a missing row cannot leave the caller's previous serial
    // number in place.
    Serie.clear();
    try {
        if (const auto certificado = Busca(Codempresa, SerialHD))
            Serie = certificado->GetSerieCertificado();
    } catch (const std::exception& e) {
        pedidos::FalhaComClasse({}, e);
    }
}

// An existing row with an empty text still gives a filled optional; only the absence of a row
// gives nullopt. Test has_value(), not the text, to choose between update and insert.
std::optional<QString> TNfecertDao::TextoCertificadoNFSe(const QString& CodEmpresa, const QString& SerialHD)
{
    TSQLQuery busca(Conexao());
    busca.SQL() << QStringLiteral("Select * From NFECERT  Where NFeCert.CodEmpresa = :PCodEmpresa    And "
                                  "NfeCert.SerialHD   = :PSerialHD   ");
    busca.ParamByName(QStringLiteral("PCodEmpresa")).SetAsString(CodEmpresa);
    busca.ParamByName(QStringLiteral("PSerialHD")).SetAsString(SerialHD);
    busca.Open();
    std::optional<QString> texto;
    if (!busca.IsEmpty())
        texto = busca.FieldByName(QStringLiteral("TEXTOCERTIFICADO")).AsString();
    busca.Close();
    return texto;
}

// Existe is taken at the caller's word. With true and no such row the UPDATE matches nothing and
// the text is not stored, without an error; with false an INSERT is tried even if the row is
// there.
void TNfecertDao::GravaTextoCertificadoNFSe(const QString& CodEmpresa, const QString& SerialHD, const QString& Texto,
                                            bool Existe)
{
    TSQLQuery grava(Conexao());
    if (Existe) {
        grava.SQL() << QStringLiteral("UPDATE NfeCert SET                TextoCertificado = :pTextoCert  Where "
                                      "CodEmpresa = :PCodEmpresa    And SerialHD   = :PSerialHD   ");
        grava.ParamByName(QStringLiteral("pTextoCert")).SetAsMemo(Texto);
    } else {
        grava.SQL() << QStringLiteral(" INSERT INTO NFECERT (CODEMPRESA, TEXTOCERTIFICADO, SERIALHD)  VALUES "
                                      "(:PCODEMPRESA, :PTEXTOCERTIFICADO, :PSERIALHD) ");
        grava.ParamByName(QStringLiteral("PTEXTOCERTIFICADO")).SetAsMemo(Texto);
    }
    // These two bindings serve both statements. The UPDATE spells its parameter :PCodEmpresa, so
    // this relies on parameter names being found regardless of case.
    grava.ParamByName(QStringLiteral("PCODEMPRESA")).SetAsString(CodEmpresa);
    grava.ParamByName(QStringLiteral("PSERIALHD")).SetAsString(SerialHD);
    grava.ExecSQL();
}

QList<QPair<QString, QString>> TNfecertDao::TextosCertificadoPorSerial(const QString& CodEmpresa)
{
    QList<QPair<QString, QString>> textos;
    TSQLQuery q(Conexao());
    q.SQL() << QStringLiteral("SELECT TEXTOCERTIFICADO, SERIALHD FROM NFECERT WHERE CODEMPRESA = :PCODEMPRESA "
                              "ORDER BY SERIALHD");
    q.ParamByName(QStringLiteral("PCODEMPRESA")).SetAsString(CodEmpresa);
    q.Open();
    // Each pair holds the text first and the disk serial second; both are QString, so swapping
    // them would still compile.
    for (; !q.Eof(); q.Next())
        textos.append({q.FieldByName(QStringLiteral("TEXTOCERTIFICADO")).AsString(),
                       q.FieldByName(QStringLiteral("SERIALHD")).AsString()});
    q.Close();
    return textos;
}
