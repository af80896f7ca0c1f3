#include "model/fiscal/certificado/nfecert_dao.h"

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
    Serie.clear();
    try {
        if (const auto certificado = Busca(Codempresa, SerialHD))
            Serie = certificado->GetSerieCertificado();
    } catch (const std::exception& e) {
        pedidos::FalhaComClasse({}, e);
    }
}
