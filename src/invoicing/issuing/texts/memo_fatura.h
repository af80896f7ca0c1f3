#pragma once

#include "invoicing/issuing/base/visao_fatura.h"

#include <QString>
#include <QStringList>

// A memo of the issuing form read and written line by line through its
// view, each change written back at once so that nested steps see it. A
// text with line breaks becomes several lines; the memo's text is its lines
// joined by line breaks.
class TMemoFatura {
public:
    TMemoFatura(IVisaoFatura& Visao, QString Nome) : visao_(Visao), nome_(std::move(Nome)) {}

    QStringList Linhas() const { return visao_.Linhas(nome_); }
    void DefinirLinhas(const QStringList& Linhas) { visao_.DefinirLinhas(nome_, Linhas); }
    QString Texto() const { return Linhas().join(QLatin1Char('\n')); }
    void DefinirTexto(const QString& Texto) { DefinirLinhas(quebra(Texto)); }
    bool Vazio() const { return Texto().isEmpty(); }
    // The memo's whole text holds Trecho (line breaks in it count as such).
    bool Contem(const QString& Trecho) const { return Texto().contains(normaliza(Trecho)); }

    void Limpa() { DefinirLinhas({}); }
    void Adiciona(const QString& Linha)
    {
        QStringList l = Linhas();
        l << quebra(Linha);
        DefinirLinhas(l);
    }
    void AdicionaSeAusente(const QString& Linha)
    {
        if (!Contem(Linha))
            Adiciona(Linha);
    }
    // Appends to the text as it stands, without a line break of its own.
    void AcrescentaAoTexto(const QString& Trecho)
    {
        if (Trecho.isEmpty())
            return;
        DefinirTexto(Texto() + Trecho);
    }
    // Deletes every line that holds Marca, or that begins with it.
    void RemoveContendo(const QString& Marca) { remove(Marca, false); }
    void RemoveComecando(const QString& Marca) { remove(Marca, true); }

    static QString normaliza(const QString& Texto)
    {
        QString t = Texto;
        t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
        return t;
    }
    static QStringList quebra(const QString& Texto) { return normaliza(Texto).split(QLatin1Char('\n')); }

private:
    void remove(const QString& Marca, bool NoInicio)
    {
        QStringList l = Linhas();
        const qsizetype antes = l.size();
        l.removeIf([&](const QString& Linha) { return NoInicio ? Linha.startsWith(Marca) : Linha.contains(Marca); });
        if (l.size() != antes)
            DefinirLinhas(l);
    }

    IVisaoFatura& visao_;
    QString nome_;
};
