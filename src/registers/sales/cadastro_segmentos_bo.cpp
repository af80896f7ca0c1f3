/*
 * Serves the register of segments from the caller's connection, building a short-lived TCadsegmDao
 * for each read or write. A typed code is padded by CodigoCompleto before ConfereCodigo looks it
 * up, to the same width ProximoCodigo uses. Inclui, Altera and Exclui pair the table write with a
 * call to integra inside one transaction, so neither is kept without the other.
 */
#include "registers/sales/cadastro_segmentos_bo.h"

#include "core/db/condicao_sql.h"
#include "core/db/custom_connection.h"
#include "core/texto/preenchimento.h"
#include "model/impostos/codigos/classificacao/cadsegm_dao.h"
#include "model/produto/tabelas/cadastro_tabela.h"
#include "registers/sales/consultas_registros.h"

namespace {
constexpr int kLarguraSegmento = 3;
}

QStringList TCadastroSegmentosBO::Codigos()
{
    QStringList r;
    for (const auto& s : Lista(false))
        r << s->GetCodsegmento().trimmed();
    return r;
}

std::vector<std::unique_ptr<TCadsegm>> TCadastroSegmentosBO::Lista(bool PorDescricao)
{
    return TCadsegmDao(conexao_).Lista(PorDescricao);
}

std::unique_ptr<TCadsegm> TCadastroSegmentosBO::Retorna(const QString& Codigo)
{
    return TCadsegmDao(conexao_).Retorna(Codigo);
}

TProximoCodigo TCadastroSegmentosBO::ProximoCodigo()
{
    return TProximoCodigo::DoMaior(TCadsegmDao(conexao_).MaiorCodigo(), kLarguraSegmento);
}

QString TCadastroSegmentosBO::CodigoCompleto(const QString& Digitado)
{
    return FStrZero(Digitado, kLarguraSegmento);
}

TCodigoCadastro TCadastroSegmentosBO::ConfereCodigo(const QString& Digitado, bool Inclusao)
{
    // Padding comes first, so a typed "7" is looked up as "007".
    const QString codigo = CodigoCompleto(Digitado);
    const TCodigoCadastro forma =
        TCodigoCadastro::ConfereNumero(Digitado, codigo, QStringLiteral("O campo do código não pode ficar em branco!"),
                                       QStringLiteral("Código inválido!"));
    // A text refused for its form returns here, before the database is read.
    if (!forma.Aceito())
        return forma;
    // Inclusao picks the rule: an inclusion needs the code to be free, the other operations need
    // it to exist.
    return TCodigoCadastro::Confere(Inclusao, Retorna(codigo) != nullptr, QStringLiteral("Código já cadastrado!"),
                                    QStringLiteral("Código não cadastrado!"));
}

bool TCadastroSegmentosBO::EmUso(const QString& Codigo)
{
    return TConsultasRegistros(conexao_).SegmentoEmUso(Codigo);
}

QString TCadastroSegmentosBO::FlagListada(const QString& Flag)
{
    // Whatever is not "S" after trimming is listed as "Não", an empty flag included.
    return Flag.trimmed() == QLatin1String("S") ? QStringLiteral("Sim") : QStringLiteral("Não");
}

void TCadastroSegmentosBO::integra(const QString& Codigo, const QString& Acao)
{
    cadastroTabela::JornalDoCadastro(
        conexao_, QStringLiteral("CADSEGM"),
        TCondicaoSQL(QStringLiteral("CODSEGMENTO = :CODSEGMENTO"), {{QStringLiteral("CODSEGMENTO"), Codigo}}),
        QStringLiteral("CadSegm"), Codigo, Acao);
}

TProximoCodigo TCadastroSegmentosBO::Inclui(const TCadsegm& Segmento)
{
    TProximoCodigo proximo;
    conexao_->ExecutarEmTransacao([&] {
        TCadsegmDao(conexao_).Inserir(Segmento);
        integra(Segmento.GetCodsegmento(), QStringLiteral("I"));
        // Read after the insert so that the new code counts: with "041" just inserted as the
        // highest, the proposal is "042".
        proximo = ProximoCodigo();
    });
    return proximo;
}

void TCadastroSegmentosBO::Altera(const TCadsegm& Segmento)
{
    conexao_->ExecutarEmTransacao([&] {
        TCadsegmDao(conexao_).Alterar(Segmento);
        integra(Segmento.GetCodsegmento(), QStringLiteral("A"));
    });
}

void TCadastroSegmentosBO::Exclui(const QString& Codigo)
{
    conexao_->ExecutarEmTransacao([&] {
        // The journal finds the row by its key, so this must run before the delete.
        integra(Codigo, QStringLiteral("E"));
        TCadsegmDao(conexao_).Excluir(Codigo);
    });
}
