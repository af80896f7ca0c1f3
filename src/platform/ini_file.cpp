#include "platform/ini_file.h"

#include "platform/win1252.h"

#include <QFile>
#include <QSaveFile>
#include <algorithm>

TIniFile::TIniFile(QString caminho) : caminho_(std::move(caminho))
{
    carregar();
}

void TIniFile::carregar()
{
    secoes_.clear();
    secoes_.push_back({});
    QFile arquivo(caminho_);
    if (!arquivo.open(QIODevice::ReadOnly))
        return;
    const QString texto = plataforma::win1252::decodificar(arquivo.readAll());
    const QStringList linhas = texto.split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < linhas.size(); ++i) {
        QString linha = linhas[i];
        if (linha.endsWith(QLatin1Char('\r')))
            linha.chop(1);
        if (i == linhas.size() - 1 && linha.isEmpty())
            break;
        const QString limpa = linha.trimmed();
        if (limpa.startsWith(QLatin1Char('[')) && limpa.contains(QLatin1Char(']'))) {
            secoes_.push_back({limpa.mid(1, limpa.indexOf(QLatin1Char(']')) - 1).trimmed(), {}});
            continue;
        }
        Entrada e;
        e.linha = linha;
        const qsizetype igual = linha.indexOf(QLatin1Char('='));
        if (!limpa.isEmpty() && !limpa.startsWith(QLatin1Char(';')) && igual > 0) {
            e.chave = linha.left(igual).trimmed();
            QString valor = linha.mid(igual + 1).trimmed();
            if (valor.size() >= 2 && (valor.front() == QLatin1Char('"') || valor.front() == QLatin1Char('\''))
                && valor.back() == valor.front())
                valor = valor.mid(1, valor.size() - 2);
            e.valor = valor;
        }
        secoes_.back().entradas.push_back(e);
    }
}

bool TIniFile::salvar() const
{
    QString texto;
    for (std::size_t s = 0; s < secoes_.size(); ++s) {
        if (s > 0)
            texto += QLatin1Char('[') + secoes_[s].nome + QStringLiteral("]\r\n");
        for (const Entrada& e : secoes_[s].entradas)
            texto += e.linha + QStringLiteral("\r\n");
    }
    QSaveFile arquivo(caminho_);
    if (!arquivo.open(QIODevice::WriteOnly))
        return false;
    arquivo.write(plataforma::win1252::codificarComPerda(texto));
    return arquivo.commit();
}

const TIniFile::Secao* TIniFile::secao(const QString& nome) const
{
    for (std::size_t s = 1; s < secoes_.size(); ++s) {
        if (secoes_[s].nome.compare(nome, Qt::CaseInsensitive) == 0)
            return &secoes_[s];
    }
    return nullptr;
}

const TIniFile::Entrada* TIniFile::entrada(const QString& nomeSecao, const QString& chave) const
{
    // Repeated sections are read as one, as the configuration tools do.
    for (std::size_t s = 1; s < secoes_.size(); ++s) {
        if (secoes_[s].nome.compare(nomeSecao, Qt::CaseInsensitive) != 0)
            continue;
        for (const Entrada& e : secoes_[s].entradas) {
            if (!e.chave.isEmpty() && e.chave.compare(chave.trimmed(), Qt::CaseInsensitive) == 0)
                return &e;
        }
    }
    return nullptr;
}

QString TIniFile::ReadString(const QString& secao, const QString& chave, const QString& padrao) const
{
    const Entrada* e = entrada(secao, chave);
    return e ? e->valor : padrao;
}

int TIniFile::ReadInteger(const QString& secao, const QString& chave, int padrao) const
{
    bool ok = false;
    const QString texto = ReadString(secao, chave);
    const int valor = texto.startsWith(QStringLiteral("0x"), Qt::CaseInsensitive) ? texto.mid(2).toInt(&ok, 16)
                                                                                 : texto.toInt(&ok);
    return ok ? valor : padrao;
}

bool TIniFile::ReadBool(const QString& secao, const QString& chave, bool padrao) const
{
    return ReadInteger(secao, chave, padrao ? 1 : 0) != 0;
}

bool TIniFile::SectionExists(const QString& nome) const
{
    return secao(nome) != nullptr;
}

bool TIniFile::ValueExists(const QString& secao, const QString& chave) const
{
    return entrada(secao, chave) != nullptr;
}

QStringList TIniFile::ReadSection(const QString& nome) const
{
    QStringList chaves;
    for (std::size_t s = 1; s < secoes_.size(); ++s) {
        if (secoes_[s].nome.compare(nome, Qt::CaseInsensitive) != 0)
            continue;
        for (const Entrada& e : secoes_[s].entradas) {
            if (!e.chave.isEmpty())
                chaves << e.chave;
        }
    }
    return chaves;
}

QStringList TIniFile::ReadSectionValues(const QString& nome) const
{
    QStringList valores;
    for (std::size_t s = 1; s < secoes_.size(); ++s) {
        if (secoes_[s].nome.compare(nome, Qt::CaseInsensitive) != 0)
            continue;
        for (const Entrada& e : secoes_[s].entradas) {
            if (!e.chave.isEmpty())
                valores << e.chave + QLatin1Char('=') + e.valor;
        }
    }
    return valores;
}

bool TIniFile::WriteString(const QString& nomeSecao, const QString& chave, const QString& valor)
{
    // Another object (or program) may have written the file since it was
    // read: start from what is on disk so that write is not undone.
    carregar();
    aplicar(nomeSecao, chave, valor);
    return salvar();
}

bool TIniFile::WriteStrings(const QString& nomeSecao, const QList<QPair<QString, QString>>& valores)
{
    carregar();
    for (const auto& [chave, valor] : valores)
        aplicar(nomeSecao, chave, valor);
    return salvar();
}

void TIniFile::aplicar(const QString& nomeSecao, const QString& chave, const QString& valor)
{
    auto alvo = secoes_.end();
    for (auto it = secoes_.begin() + 1; it != secoes_.end(); ++it) {
        if (it->nome.compare(nomeSecao, Qt::CaseInsensitive) == 0) {
            alvo = it;
            break;
        }
    }
    if (alvo == secoes_.end()) {
        secoes_.push_back({nomeSecao, {}});
        alvo = secoes_.end() - 1;
    }
    const QString linha = chave + QLatin1Char('=') + valor;
    for (Entrada& e : alvo->entradas) {
        if (!e.chave.isEmpty() && e.chave.compare(chave, Qt::CaseInsensitive) == 0) {
            e.valor = valor;
            e.linha = linha;
            return;
        }
    }
    // New keys go after the last entry, before trailing blank lines.
    auto pos = alvo->entradas.end();
    while (pos != alvo->entradas.begin() && (pos - 1)->linha.trimmed().isEmpty())
        --pos;
    alvo->entradas.insert(pos, Entrada{chave, valor, linha});
}

bool TIniFile::WriteInteger(const QString& secao, const QString& chave, int valor)
{
    return WriteString(secao, chave, QString::number(valor));
}

bool TIniFile::DeleteKey(const QString& nomeSecao, const QString& chave)
{
    carregar();
    bool achou = false;
    for (std::size_t s = 1; s < secoes_.size(); ++s) {
        if (secoes_[s].nome.compare(nomeSecao, Qt::CaseInsensitive) != 0)
            continue;
        auto& entradas = secoes_[s].entradas;
        const auto fim = std::remove_if(entradas.begin(), entradas.end(), [&](const Entrada& e) {
            return !e.chave.isEmpty() && e.chave.compare(chave.trimmed(), Qt::CaseInsensitive) == 0;
        });
        achou = achou || fim != entradas.end();
        entradas.erase(fim, entradas.end());
    }
    return !achou || salvar();
}

void TIniFile::EraseSection(const QString& nome)
{
    carregar();
    for (std::size_t s = secoes_.size(); s-- > 1;) {
        if (secoes_[s].nome.compare(nome, Qt::CaseInsensitive) == 0)
            secoes_.erase(secoes_.begin() + static_cast<std::ptrdiff_t>(s));
    }
    salvar();
}
